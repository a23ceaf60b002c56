#pragma once
// Whether a file is busy: unreadable, not a regular file, or locked by another process.

#include <QString>

namespace platform {

// True when the file cannot be opened for reading, is not a regular file, or another process
// holds a lock on it (flock or POSIX record lock). A read-only file that can be read is not busy.
bool FileBusy(const QString& fileName);
// The lock tests of FileBusy on a regular file the caller holds open for reading.
bool OpenFileBusy(int fd);

}  // namespace platform
