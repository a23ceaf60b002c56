#include "collection/pictureahead.h"

#include <QFile>

#include <sys/stat.h>

#include "collection/imageinfo.h"

TPictureAhead::TPictureAhead() : FWorker([this] { Run(); }) {}

TPictureAhead::~TPictureAhead() {
  {
    std::lock_guard guard(FLock);
    FStop = true;
  }
  FWake.notify_all();
  FWorker.join();
}

TPictureAhead::TFileStamp TPictureAhead::StampOf(const QString& fileName) {
  struct stat st {};
  TFileStamp stamp;
  if (::stat(QFile::encodeName(fileName).constData(), &st) != 0) return stamp;
  stamp.Exists = true;
  stamp.Size = st.st_size;
  stamp.ModifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.Inode = st.st_ino;
  return stamp;
}

void TPictureAhead::Request(const QString& fileName) {
  {
    std::lock_guard guard(FLock);
    if (fileName == FWanted) return;
    FWanted = fileName;
    ++FGeneration;
    FStarted = FDone = FDecoded = false;
    FPicture = QImage();
  }
  FWake.notify_all();
}

void TPictureAhead::Drop() {
  std::lock_guard guard(FLock);
  FWanted.clear();
  ++FGeneration;
  FStarted = FDone = FDecoded = false;
  FPicture = QImage();
}

QString TPictureAhead::Requested() const {
  std::lock_guard guard(FLock);
  return FWanted;
}

bool TPictureAhead::Ready() const {
  std::lock_guard guard(FLock);
  return FDone;
}

bool TPictureAhead::Take(const QString& fileName, QImage& picture) {
  std::unique_lock guard(FLock);
  if (FWanted.isEmpty() || fileName != FWanted) return false;
  // The decode under way is the same work the caller would do: finishing it is quicker than
  // starting over. One the worker has not begun yet (it is still on an older request) would
  // only add that older decode to the wait.
  if (!FStarted) {
    FWanted.clear();
    ++FGeneration;
    return false;
  }
  FWake.wait(guard, [this] { return FDone; });
  const bool decoded = FDecoded;
  const TFileStamp stamp = FStamp;
  QImage copy = std::move(FPicture);
  FWanted.clear();
  ++FGeneration;
  FStarted = FDone = FDecoded = false;
  FPicture = QImage();
  guard.unlock();
  if (!decoded || StampOf(fileName) != stamp) return false;
  picture = std::move(copy);
  return true;
}

void TPictureAhead::Run() {
  std::unique_lock guard(FLock);
  for (;;) {
    FWake.wait(guard, [this] { return FStop || (!FWanted.isEmpty() && !FStarted); });
    if (FStop) return;
    const QString file = FWanted;
    const std::uint64_t generation = FGeneration;
    FStarted = true;
    guard.unlock();

    const TFileStamp before = StampOf(file);
    QImage decoded;
    bool ok = before.Exists;
    if (ok) {
      try {
        LoadPictureToBitmap(file, decoded);
      } catch (...) {
        ok = false;
      }
    }
    // A file written while it was read may have given a picture of neither version.
    ok = ok && StampOf(file) == before;

    guard.lock();
    if (generation != FGeneration) continue;  // asked for something else meanwhile
    FDone = true;
    FDecoded = ok;
    FStamp = before;
    if (ok) FPicture = std::move(decoded);
    guard.unlock();
    FWake.notify_all();
    guard.lock();
  }
}
