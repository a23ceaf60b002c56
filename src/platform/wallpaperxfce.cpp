/*
 * Sets and reads the Xfce backdrop through the xfconf-query program. ImageProperties lists the
 * image property of each backdrop, and StyleProperty derives the matching style property from it.
 * Applying writes both for every backdrop found, while reading asks only the first one. Image
 * style 0 stands for no picture in both directions.
 */
#include <QFileInfo>
#include <QList>

#include "platform/runprogram.h"
#include "platform/wallpaperbackends.h"

namespace platform {

namespace {

const QString kChannel = QStringLiteral("xfce4-desktop");

// Every monitor and workspace has its own backdrop; their properties end in "/last-image".
QStringList ImageProperties() {
  QByteArray out;
  if (!RunProgram("xfconf-query", {"-c", kChannel, "-l"}, &out)) return {};
  QStringList images;
  for (const QByteArray& line : out.split('\n'))
    if (line.trimmed().endsWith("/last-image")) images << QString::fromUtf8(line.trimmed());
  return images;
}

QString StyleProperty(const QString& imageProperty) {
  // sizeof counts the closing NUL, so this cuts 11 - 1 = 10 characters and keeps the slash:
  // "/a/last-image" becomes "/a/image-style".
  return imageProperty.left(imageProperty.size() - int(sizeof "last-image") + 1) + "image-style";
}

bool SetProperty(const QString& property, const QString& type, const QString& value,
                 QString& failure) {
  QString why;
  if (RunProgram("xfconf-query", {"-c", kChannel, "-p", property, "-n", "-t", type, "-s", value},
                 why))
    return true;
  // Keeps the first error, so later ones do not replace it; the caller must start with an empty
  // text.
  if (failure.isEmpty()) failure = why;
  return false;
}

}  // namespace

bool ApplyXfceWallpaper(const QString& fileName, int style, QString& failure) {
  failure.clear();
  QStringList images = ImageProperties();
  if (images.isEmpty()) images << QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image");
  const int imageStyle = fileName.isEmpty() ? 0 : DesktopStyleFor(style).xfce;
  const QString path = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
  bool ok = true;
  for (const QString& image : images) {
    // The call stands left of && so that it runs even after an earlier failure.
    ok = SetProperty(image, "string", path, failure) && ok;
    ok = SetProperty(StyleProperty(image), "int", QString::number(imageStyle), failure) && ok;
  }
  return ok;
}

bool ReadXfceWallpaper(QString& fileName, int& style) {
  const QStringList images = ImageProperties();
  if (images.isEmpty()) return false;
  QByteArray path;
  if (!RunProgram("xfconf-query", {"-c", kChannel, "-p", images.first()}, &path)) return false;
  // Only the line end goes; trimming would also take blanks that belong to the file name.
  if (path.endsWith('\n')) path.chop(1);
  QByteArray imageStyle;
  bool ok = false;
  const int n = RunProgram("xfconf-query", {"-c", kChannel, "-p", StyleProperty(images.first())},
                           &imageStyle)
                    ? imageStyle.trimmed().toInt(&ok)
                    : 0;
  if (ok && n == 0) {
    fileName.clear();
    return true;
  }
  fileName = QString::fromUtf8(path);
  const int code = ok ? StyleCodeFromXfce(n) : -1;
  if (code >= 0) style = code;
  return true;
}

}  // namespace platform
