#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool MoveToTrash(const QString& path) {
  if (path.isEmpty()) return false;
  // When Qt (6.4) cannot make the user's trash folder it moves the file into "files/" below
  // the current folder and reports success. Make sure the trash folder stands first.
  const QString trash =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
  if (!QFileInfo(trash).isDir()) {
    if (!QDir().mkpath(trash) || !QFileInfo(trash).isDir()) return false;
    QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  return QFile::moveToTrash(path);
}

namespace {

// Absolute, with links and "." and ".." resolved and no trailing "/"; empty on an error.
fs::path Normal(const QString& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(QFile::encodeName(path).toStdString(), ec);
  if (ec) return {};
  std::string p = fs::weakly_canonical(absolute, ec).lexically_normal().native();
  if (ec) return {};
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// True when `inner` is `outer` or lies below it (both normalised, `outer` not the root).
bool Within(const fs::path& inner, const fs::path& outer) {
  const std::string& in = inner.native();
  const std::string& out = outer.native();
  return in == out || (in.size() > out.size() && in.compare(0, out.size(), out) == 0 &&
                       in[out.size()] == '/');
}

QString WithoutTrailingSlash(const QString& folder) {
  return folder.endsWith('/') ? folder.chopped(1) : folder;
}

}  // namespace

bool FolderRemovalRefused(const QString& folder) {
  const QString path = WithoutTrailingSlash(folder);
  if (path.isEmpty()) return true;
  const fs::path target = Normal(path);
  if (target.empty() || target == target.root_path()) return true;
  const fs::path home = Normal(QDir::homePath());
  return home.empty() || Within(home, target);
}

bool RemoveFolderTree(const QString& folder) {
  if (FolderRemovalRefused(folder)) return false;
  const QString path = WithoutTrailingSlash(folder);
  std::error_code ec;
  fs::remove_all(QFile::encodeName(path).toStdString(), ec);
  return true;
}

}  // namespace platform
