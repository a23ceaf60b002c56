/*
 * Keeps the desktop wallpaper values in a small ini file of one section. WriteDesktopStore and
 * RestoreDesktopStore replace the whole file through WriteStoreBytes, while ReadDesktopStore goes
 * through it line by line. A caller can take a snapshot before writing and hand it back to undo
 * the write.
 */
#include "platform/desktopstore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/shellfolders.h"
#include "platform/errors.h"

namespace platform {

namespace {

const QByteArray kSection = "[Control Panel\\Desktop]";

// A line break would end the value early and start a line of its own.
QByteArray OneLine(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.replace('\r', ' ').replace('\n', ' ');
  return bytes;
}

}  // namespace

QString DesktopStoreFile() {
  return ConfigFolder() + QStringLiteral("/Hoardex/desktop.ini");
}

namespace {

void WriteStoreBytes(const QByteArray& bytes) {
  const QString path = DesktopStoreFile();
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves
  // the previous store intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EInOutError(QStringLiteral("Cannot write \"%1\". %2").arg(path, file.errorString()));
}

}  // namespace

void WriteDesktopStore(const QString& fileName, int style) {
  QByteArray bytes = kSection + "\r\n";
  // Tiling is stored twice: style 1 gives "1" in both values, style 10 gives "0" here and "10"
  // below. Reading back uses only WallpaperStyle.
  bytes += "TileWallpaper=" + QByteArray(style == 1 ? "1" : "0") + "\r\n";
  bytes += "WallpaperStyle=" + QByteArray::number(style) + "\r\n";
  bytes += "Wallpaper=" + OneLine(fileName) + "\r\n";
  WriteStoreBytes(bytes);
}

std::optional<QByteArray> DesktopStoreSnapshot() {
  QFile file(DesktopStoreFile());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

void RestoreDesktopStore(const std::optional<QByteArray>& snapshot) {
  // An empty store yields an empty snapshot, which is written back as an empty file; only a
  // missing snapshot removes the file.
  if (snapshot)
    WriteStoreBytes(*snapshot);
  else
    QFile::remove(DesktopStoreFile());
}

bool ReadDesktopStore(QString& fileName, int& style) {
  QFile file(DesktopStoreFile());
  if (!file.open(QIODevice::ReadOnly)) return false;
  bool inSection = false;
  bool haveFile = false;
  style = 6;
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('[')) {
      inSection = line.trimmed().toLower() == kSection.toLower();
      continue;
    }
    const int eq = line.indexOf('=');
    if (!inSection || eq < 0) continue;
    const QByteArray key = line.left(eq).trimmed().toLower();
    // Split at the first "=" and left untrimmed, because a file name may contain "=" or begin or
    // end with spaces. If a key is repeated, the last one counts.
    const QByteArray value = line.mid(eq + 1);
    if (key == "wallpaper") {
      fileName = QString::fromUtf8(value);
      haveFile = true;
    } else if (key == "wallpaperstyle") {
      bool ok = false;
      const int n = value.trimmed().toInt(&ok);
      style = ok ? n : 6;
    }
  }
  return haveFile;
}

}  // namespace platform
