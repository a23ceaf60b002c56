// Making a picture the desktop wallpaper: conversion, the style, and the desktop's read-back.
#include "muravo/engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <optional>

#include "collection/entryextras.h"
#include "collection/imageinfo.h"
#include "platform/errors.h"
#include "platform/wallpaper.h"
#include "shared/bigini.h"
#include "shared/pathutils.h"
#include "muravo/styles.h"

namespace muravo {

void GetDesktopWallpaper(QString& fileName, int& style) { platform::GetWallpaper(fileName, style); }

// Reads through the global function of the same name. An exception and a null image both end in a
// warning and false, and `bitmap` then keeps what it held.
bool TChangeEngine::LoadPictureToBitmap(const QString& fileName, QImage& bitmap) {
  const bool webp = QFileInfo(fileName).suffix().toLower() == QLatin1String("webp");
  QImage loaded;
  try {
    ::LoadPictureToBitmap(fileName, loaded);
  } catch (const EHoardexError& e) {
    FHost.Warn(e.message());
    return false;
  }
  if (loaded.isNull()) {
    FHost.Warn(webp ? QStringLiteral("Unable to open .webp file")
                    : QStringLiteral("Unable to open (%1)").arg(fileName));
    return false;
  }
  bitmap = loaded;
  return true;
}

// Writes a JPEG copy of the picture into the wallpaper folder and returns its path, or "" once the
// user has been warned.
QString TChangeEngine::ConvertPicture(const QString& fileName) {
  // Desktops that cache a picture by its file name would keep showing the last copy under the
  // same name, so the copies alternate between two names.
  const QString stem = AppendBackslash(FOptions.WallpaperFolder) + QFileInfo(fileName).completeBaseName();
  QString target = stem + QStringLiteral(".jpg");
  // For sea.webp the copy is sea.jpg; while that is the applied wallpaper the next copy is "sea
  // (2).jpg", and after that sea.jpg again.
  if (target == FAppliedWallpaper) target = stem + QStringLiteral(" (2).jpg");

  QImage picture;
  if (!LoadPictureToBitmap(fileName, picture)) return QString();
  // JPEG has no transparency, so the picture is painted over white and its see-through parts come
  // out white.
  QImage jpeg(picture.size(), QImage::Format_RGB32);
  jpeg.fill(Qt::white);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&jpeg);
    painter.drawImage(0, 0, picture);
  }
  QDir().mkpath(FOptions.WallpaperFolder);
  // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file of that
  // name whole.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || !jpeg.save(&file, "JPG", 100) || !file.commit()) {
    FHost.Warn(QStringLiteral("Unable to set (%1) as wallpaper!\n\r%2")
                   .arg(fileName, QStringLiteral("Cannot write \"%1\".").arg(target)));
    return QString();
  }
  return target;
}

// Three sources in order: the entry's own override, the general ForceType setting, then the
// picture's size against the screen. An override that gives the automatic style skips the general
// setting and goes straight to the size.
int TChangeEngine::ChooseStyle(const QString& target, const QString& entrySection, TBigIniFile* collection) {
  int style = kAutomaticStyle;
  bool overridden = false;
  if (!entrySection.isEmpty() && (collection || QFileInfo(FCurrentCollection).isFile())) {
    std::optional<TBigIniFile> own;
    // A file the caller has already parsed is used as it is; otherwise `own` holds the one opened
    // here for as long as `ini` refers to it.
    TBigIniFile& ini = collection ? *collection : own.emplace(FCurrentCollection);
    if (const TEntryExtras extras = ReadEntryExtras(ini, entrySection); extras.StyleOveride) {
      style = StyleForMode(extras.ForceMode, 6);
      overridden = true;
    }
  }
  if (!overridden) style = StyleForMode(FOptions.ForceType, kAutomaticStyle);
  if (style != kAutomaticStyle) return style;

  QImageReader reader(target);
  QSize size = reader.size();
  // Some formats do not tell their size from the header, so the picture is then decoded to learn
  // it.
  if (!size.isValid()) size = reader.read().size();
  // A picture whose size cannot be read is fitted, which shows it whole whatever it is.
  if (!size.isValid() || size.isEmpty()) return 6;
  return AutomaticStyle(size, PrimaryScreenSize());
}

bool TChangeEngine::ApplyWallpaper(const QString& fileName, const QString& entrySection,
                                   TBigIniFile* collection) {
  return Apply(fileName, entrySection, collection) == TApplied::Shown;
}

// Converts where needed, checks the file, picks the style, sets the wallpaper and reads it back.
// The fields that record the current wallpaper change only after the read-back matches, so a
// failure leaves them describing the earlier one. The two failures are kept apart for ChangeOnce:
// it moves on past a failed picture, but puts the walk back when the desktop failed.
TChangeEngine::TApplied TChangeEngine::Apply(const QString& fileName, const QString& entrySection,
                                             TBigIniFile* collection) {
  TBusy busy(*this);
  const bool convert = NeedsConversion(fileName);
  const QString target = convert ? ConvertPicture(fileName) : fileName;
  // ConvertPicture has already warned, so no second message is shown.
  if (convert && target.isEmpty()) return TApplied::PictureFailed;
  const QString unable = QStringLiteral("Unable to set (") + fileName + QStringLiteral(") as wallpaper!");
  if (target.isEmpty() || !QFileInfo(target).isFile()) {
    FHost.Warn(unable + QStringLiteral("\n\rMissing file!"));
    return TApplied::PictureFailed;
  }
  // A file no picture reader knows is no desktop's picture either: it is reported here, as a
  // picture that failed, so that a walk in order moves on past it instead of trying it for good.
  if (QImageReader reader(target); !reader.canRead()) {
    FHost.Warn(unable + QStringLiteral("\n\r") +
               QStringLiteral("Cannot read picture \"%1\": %2").arg(target, reader.errorString()));
    return TApplied::PictureFailed;
  }
  const int style = ChooseStyle(target, entrySection, collection);
  QString failure;
  bool taken = false;
  try {
    taken = platform::SetWallpaper(target, style, &failure);
  } catch (const EHoardexError& e) {
    failure = e.message();
  }
  // Only what the desktop reports back counts as ours.
  QString shown;
  int shownStyle = 6;
  if (taken) {
    GetDesktopWallpaper(shown, shownStyle);
    if (shown != target)
      failure = shown.isEmpty() ? QStringLiteral("The desktop shows no picture.")
                                : QStringLiteral("The desktop shows (%1) instead.").arg(shown);
  }
  if (!taken || shown != target) {
    FHost.Warn(unable + QStringLiteral("\n\r") + failure);
    // Only a copy made here is deleted; without conversion `target` is the user's own picture.
    if (convert) QFile::remove(target);
    return TApplied::DesktopFailed;
  }
  // The previous copy goes only now that the desktop shows the new picture. FConvertedFile is
  // empty after a picture used directly, so the user's own file is not deleted here.
  if (!FConvertedFile.isEmpty() && FConvertedFile != target) QFile::remove(FConvertedFile);
  FConvertedFile = convert ? target : QString();
  FCurrentWallpaper = fileName;
  FAppliedWallpaper = target;
  return TApplied::Shown;
}

// An empty path asks for no picture. The answer of SetWallpaper decides alone, with no read-back,
// and the fields that record the wallpaper keep their values.
bool TChangeEngine::ClearWallpaper() {
  QString failure;
  try {
    if (platform::SetWallpaper(QString(), 6, &failure)) return true;
  } catch (const EHoardexError& e) {
    failure = e.message();
  }
  FHost.Warn(QStringLiteral("Unable to clear the wallpaper!\n\r") + failure);
  return false;
}

}  // namespace muravo
