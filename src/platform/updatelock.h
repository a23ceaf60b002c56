#pragma once
// The lock that every program of the suite holds while it writes a shared file such as a
// collection: two programs writing one file take turns, and each re-reads what the other wrote
// before it writes its own changes on top. It is an advisory lock on a small hidden file beside
// the file, not on the file itself: every write replaces the file by a new one, and a lock on
// the old one would guard nothing.

#include <QString>

namespace platform {

class TUpdateLock {
 public:
  // Waits for the lock of `fileName` while another process holds it, at most `waitMs`, then
  // raises EInOutError naming the file. Where no lock file can be made (a read-only folder, in
  // which the file cannot be written either) nothing is locked and the write reports its own
  // error.
  explicit TUpdateLock(const QString& fileName, int waitMs = 20000);
  ~TUpdateLock();
  TUpdateLock(const TUpdateLock&) = delete;
  TUpdateLock& operator=(const TUpdateLock&) = delete;

  bool Held() const { return FFd >= 0; }
  // The lock file beside `fileName` (a link is followed first, so that every name of one file
  // shares one lock).
  static QString LockFileOf(const QString& fileName);

 private:
  int FFd = -1;
};

}  // namespace platform
