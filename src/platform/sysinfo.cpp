/*
 * Asks the system for the account, host and temporary folder names and returns them as bytes.
 */
#include "platform/sysinfo.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace platform {

QByteArray LoginName() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // An unknown user is no error to getpwuid_r: it returns 0 and leaves found null.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_name)
    return QByteArray();
  return QByteArray(found->pw_name);
}

QByteArray MachineName() {
  // Zero-filled and passed one byte short, so the name ends in a zero even when cut off.
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return QByteArray();
  return QByteArray(name);
}

QByteArray TempFolder() {
  QString path = QDir::tempPath();
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return QFile::encodeName(path);
}

}  // namespace platform
