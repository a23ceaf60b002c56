#pragma once
// One picture decoded ahead of time on a worker thread, so that stepping on to it later finds it
// ready. The worker only decodes (LoadPictureToBitmap); whoever shows the picture does so on its
// own thread.
//
// The copy belongs to the file as it stood when it was decoded (name, size, modification time):
// a file changed since is not handed out, and the caller decodes it as it is now. A decode that
// fails ahead is not reported here; the caller's own decode meets the failure again and reports
// it as it always does.

#include <QImage>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class TPictureAhead {
 public:
  TPictureAhead();
  // Waits for a decode still running: no decode outlives its owner.
  ~TPictureAhead();
  TPictureAhead(const TPictureAhead&) = delete;
  TPictureAhead& operator=(const TPictureAhead&) = delete;

  // Starts decoding `fileName` on the worker, in place of whatever was asked for before. Asking
  // again for the file already asked for keeps its decode.
  void Request(const QString& fileName);
  // Hands over the decoded copy of `fileName` when it was the file asked for, it decoded and the
  // file is unchanged since; waits for its decode when that is running. False otherwise (also
  // when the worker has not begun it yet): the caller decodes the file itself.
  bool Take(const QString& fileName, QImage& picture);
  // Forgets what was asked for; a decode running now is thrown away when it ends.
  void Drop();

  // The file asked for and not yet taken or dropped ("" none).
  QString Requested() const;
  // Its decode has ended (whether or not it gave a picture).
  bool Ready() const;

 private:
  struct TFileStamp {
    bool Exists = false;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::uint64_t Inode = 0;
    bool operator==(const TFileStamp&) const = default;
  };
  static TFileStamp StampOf(const QString& fileName);
  void Run();

  mutable std::mutex FLock;
  std::condition_variable FWake;
  bool FStop = false;
  // What is asked for: the file, and a number that changes with every request and drop, so a
  // decode that ends after its request was replaced knows to throw its copy away.
  QString FWanted;
  std::uint64_t FGeneration = 0;
  bool FStarted = false;  // the worker has taken the current request
  bool FDone = false;     // ... and finished it
  bool FDecoded = false;
  TFileStamp FStamp;
  QImage FPicture;
  std::thread FWorker;
};
