#pragma once
// Adding a file costs mostly its digest and its picture size, and they need nothing but the
// file: worker threads compute them for the next files of a list while the window adds the ones
// before. Only plain values cross threads; rows and views stay with the window's thread.

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "collection/imageinfo.h"

class TWindowServices;

// What AddFile needs of one file before it touches a row.
struct TFileFacts {
  bool Addable = false;        // a regular file whose name a collection can hold
  bool Complete = false;       // false: given up when the list was stopped; compute in place
  std::exception_ptr Failure;  // the digest could not be computed: raised where it is asked for
  QString MD5;
  // The file was in use (FileInUse) right after its digest was read: AddFile passes it over.
  bool Busy = false;
  bool HasProperties = false;
  FImageProperty Properties;   // the picture facts, when asked for
};

// The facts of `fileName` (an absolute name) as AddFile would compute them in place, in its
// order: the addable test, the digest, the in-use test, then with `properties` the picture
// facts of a file not in use. `stop` (may be null) gives up a long digest half-way.
TFileFacts ComputeFileFacts(const QString& fileName, bool properties, const std::atomic<bool>* stop = nullptr);

// Computes the facts of `fileNames` in list order on a few worker threads, keeping a bounded
// number of files ahead of the last one asked for. While it lives, the window's AddFile and
// IsFileInSection take the facts from here for the files it holds, so an override of either
// still works as before. A command that adds folder after folder extends it with the next
// folder's files, so that the workers go on while a section is written. Ending it drops what
// was not started and waits for what runs.
class TFactsAhead {
 public:
  // `fileNames` as the adding loop gets them (AddedFilePath applies).
  TFactsAhead(TWindowServices& window, const QStringList& fileNames, bool properties);
  ~TFactsAhead();
  TFactsAhead(const TFactsAhead&) = delete;
  TFactsAhead& operator=(const TFactsAhead&) = delete;

  // The facts of this file (an absolute name), waiting for them when the workers have not got
  // there yet; null for a file not in the list or one given up.
  const TFileFacts* Facts(const QString& fileName);
  // More files, after those held (AddedFilePath applies).
  void Extend(const QStringList& fileNames);
  // Whether it computes the facts of each of `fileNames`, with the picture facts or without.
  bool Covers(const QStringList& fileNames, bool properties) const;

  // How many files the workers keep ready beyond the last one asked for.
  static constexpr int kAhead = 48;
  // While the window waits for a file, it computes the next files no worker has taken up to
  // this size itself.
  static constexpr qint64 kHelpBytes = 1 << 20;

 private:
  void Work();
  void Compute(int k, const QString& fileName);  // computes and stores the facts of file k, taken from FNext

  TWindowServices& FWindow;
  TFactsAhead* FOuter;
  // Guarded by FMutex: the workers read the names while the window's thread extends them. A
  // deque keeps the facts handed out in place as it grows.
  std::deque<QString> FNames;
  QHash<QString, int> FIndex;  // the window's thread only
  bool FProperties;
  std::deque<TFileFacts> FFacts;
  std::deque<char> FDone;
  int FReleased = 0;  // the facts before this file were handed out long ago and are let go
  std::mutex FMutex;
  std::condition_variable FWorkReady;
  std::condition_variable FFactsReady;
  int FNext = 0;   // the next file a worker takes
  int FLimit = 0;  // workers take files below this
  std::atomic<bool> FStop = false;
  std::vector<std::thread> FWorkers;
};

// The facts of the files of a row of folders scanned one after another, computed ahead over the
// folder being scanned and the next one: the workers go on into the next folder while a section
// is written, rather than start again for every folder.
class TFoldersFactsAhead {
 public:
  // `folders` as the command lists their files (FindFiles with the collection's file types).
  TFoldersFactsAhead(TWindowServices& window, const QStringList& folders, bool recurse, bool properties);
  ~TFoldersFactsAhead();
  TFoldersFactsAhead(const TFoldersFactsAhead&) = delete;
  TFoldersFactsAhead& operator=(const TFoldersFactsAhead&) = delete;
  // Folder `i` is about to be scanned.
  void Reach(int i);

 private:
  TWindowServices& FWindow;
  const QStringList FFolders;
  const bool FRecurse, FProperties;
  qsizetype FListed = 0;
  std::unique_ptr<TFactsAhead> FAhead;
};

// The facts ahead for a loop over `fileNames` in the window whose AddFile and IsFileInSection
// work from the digest and the picture facts; null in the movie window, which reads its files
// its own way, for a single file, and when the facts ahead of the running command cover the
// files already.
std::unique_ptr<TFactsAhead> FactsAheadFor(TWindowServices& window, const QStringList& fileNames,
                                           bool properties);
