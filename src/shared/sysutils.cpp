#include "shared/sysutils.h"

#include <QDir>
#include <QFile>

#include "platform/drives.h"
#include "platform/shellfolders.h"
#include "platform/sysinfo.h"
#include "platform/wallpaper.h"

namespace {

// The system's answer as text when it fits the length the callers were written for, else "".
QString Limited(const QByteArray& value, qsizetype maxBytes) {
  return value.size() > maxBytes ? QString() : QFile::decodeName(value);
}

}  // namespace

bool SetDesktopWallpaper(const QString& fileName, int style, QString* failure) {
  return platform::SetWallpaper(fileName, style, failure);
}

QString GetShellFolder(const QString& name) {
  QString folder = platform::ShellFolderPath(name);
  // Without a folder of its own a caller would otherwise work in "/"; home is the safe place.
  if (folder.isEmpty()) folder = QDir::homePath();
  if (!folder.endsWith('/')) folder += '/';
  return folder;
}

QString GetTempFolder() {
  const QByteArray folder = platform::TempFolder();
  if (folder.isEmpty()) return QString();
  return Limited(folder + '/', 260);
}

QString GetLoginName() { return Limited(platform::LoginName(), 20); }

QString GetMachineName() { return Limited(platform::MachineName(), 15); }

void ListDrives(QStringList& list) { list += platform::MountedDrives(); }
