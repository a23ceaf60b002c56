#include "platform/shellfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

struct FolderName {
  const char* name;
  QStandardPaths::StandardLocation location;
};

// "AppData" is answered by ConfigFolder(): that is where settings belong on this system.
const FolderName kFolders[] = {
    {"Local AppData", QStandardPaths::GenericDataLocation},
    {"Personal", QStandardPaths::DocumentsLocation},
    {"My Documents", QStandardPaths::DocumentsLocation},
    {"My Pictures", QStandardPaths::PicturesLocation},
    {"My Music", QStandardPaths::MusicLocation},
    {"My Video", QStandardPaths::MoviesLocation},
    {"Desktop", QStandardPaths::DesktopLocation},
    {"Fonts", QStandardPaths::FontsLocation},
    {"Cache", QStandardPaths::GenericCacheLocation},
    {"{374DE290-123F-4565-9164-39C4925E467B}", QStandardPaths::DownloadLocation},
};

}  // namespace

QString ConfigFolder() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative value is invalid and would resolve against whatever the current folder is.
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"));
}

QString ShellFolderPath(const QString& name) {
  if (name.compare(QLatin1String("AppData"), Qt::CaseInsensitive) == 0) return ConfigFolder();
  for (const FolderName& f : kFolders) {
    if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0) continue;
    const QString path = QStandardPaths::writableLocation(f.location);
    // A relative XDG value is invalid and would resolve against the current folder.
    if (path.isEmpty() || QDir::isRelativePath(path)) return QString();
    return QDir::cleanPath(path);
  }
  return QString();
}

}  // namespace platform
