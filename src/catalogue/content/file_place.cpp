/*
 * Puts entry files in place on disk and reports each outcome as a bool. A move goes through the
 * verified copy, which compares device and inode before writing, while a rename falls back through
 * three methods. Calls share no state.
 */
#include "catalogue/content/file_place.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "collection/entryrow.h"
#include "shared/fileutils.h"

namespace {

bool StatOf(const QString& path, struct stat& st) {
  return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace

bool SameFileOnDisk(const QString& a, const QString& b) {
  struct stat sa {}, sb {};
  if (!StatOf(a, sa) || !StatOf(b, sb)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool RenameNoReplace(const QString& from, const QString& to) {
  const QByteArray src = QFile::encodeName(from);
  const QByteArray dst = QFile::encodeName(to);
#ifdef SYS_renameat2
  constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
  if (::syscall(SYS_renameat2, AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), kNoReplace) == 0)
    return true;
  // EINVAL means the file system lacks the flag, ENOSYS that the kernel lacks the call; other
  // errors, such as EEXIST, are final.
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the atomic form: a hard link fails when the name is taken.
  if (::link(src.constData(), dst.constData()) == 0) {
    // Both names briefly share one inode; if the old one cannot go, the new one is withdrawn.
    if (::unlink(src.constData()) == 0) return true;
    ::unlink(dst.constData());
    return false;
  }
  if (errno == EEXIST) return false;
  // Nor links (FAT): the last resort checks first; the window between check and rename is ours.
  struct stat st {};
  // lstat also counts a dangling link as taken, since rename would replace it.
  if (::lstat(dst.constData(), &st) == 0 || errno != ENOENT) return false;
  return ::rename(src.constData(), dst.constData()) == 0;
}

bool CopyFileVerified(const QString& from, const QString& to) {
  const QFileInfo source(from);
  if (!IsExistingFile(from) || SameFileOnDisk(from, to)) return false;
  if (!CopyFileKeepingTime(from, to).isEmpty()) return false;
  // A copy of 900 bytes from 1000 gives false, so a move keeps its source.
  return QFileInfo(to).size() == source.size();
}

bool MoveFileVerified(const QString& from, const QString& to, bool* sourceRemoved) {
  if (sourceRemoved) *sourceRemoved = false;
  if (!CopyFileVerified(from, to)) return false;
  const bool removed = QFile::remove(from);
  if (sourceRemoved) *sourceRemoved = removed;
  return true;
}
