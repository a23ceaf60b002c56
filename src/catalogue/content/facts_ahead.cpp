#include "catalogue/content/facts_ahead.h"

#include <QThread>

#include <algorithm>

#include "catalogue/content/add_loop.h"
#include "catalogue/content/adding_state.h"
#include "catalogue/document.h"
#include "catalogue/windowservices.h"
#include "collection/variant.h"
#include "shared/fileutils.h"
#include "shared/pathutils.h"

TFileFacts ComputeFileFacts(const QString& fileName, bool properties, const std::atomic<bool>* stop) {
  TFileFacts facts;
  facts.Addable = IsAddableFile(fileName);
  if (!facts.Addable) {
    facts.Complete = true;
    return facts;
  }
  // A small file is opened and read once for all three; the tests come in the same order.
  TWholeFile small;
  const bool read = small.Read(fileName, TFactsAhead::kHelpBytes);
  if (read) {
    facts.MD5 = MD5OfBytes(small.Bytes());
  } else {
    try {
      const bool whole = MD5OfFileStoppable(fileName, facts.MD5, [stop](std::int64_t, std::int64_t) {
        return !stop || !stop->load(std::memory_order_relaxed);
      });
      if (!whole) return facts;  // given up: not complete
    } catch (...) {
      facts.Failure = std::current_exception();
      facts.Complete = true;
      return facts;
    }
  }
  facts.Busy = read ? small.InUse() : FileInUse(fileName);
  if (properties && !facts.Busy) {
    facts.HasProperties = true;
    if (read)
      GetImageInfoOfBytes(fileName, small.Bytes(), facts.MD5, facts.Properties);
    else
      ::GetImageInfo(fileName, facts.Properties, &facts.MD5);
  }
  facts.Complete = true;
  return facts;
}

TFactsAhead::TFactsAhead(TWindowServices& window, const QStringList& fileNames, bool properties)
    : FWindow(window), FOuter(window.Adding().FactsAhead), FProperties(properties) {
  Extend(fileNames);
  // The window's thread adds rows meanwhile; one core is left to it.
  const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 4);
  for (int i = 0; i < workers && i < FNames.size(); ++i) FWorkers.emplace_back([this] { Work(); });
  FWindow.Adding().FactsAhead = this;
}

TFactsAhead::~TFactsAhead() {
  FWindow.Adding().FactsAhead = FOuter;
  {
    std::lock_guard lock(FMutex);
    FStop = true;
  }
  FWorkReady.notify_all();
  for (std::thread& worker : FWorkers) worker.join();
}

void TFactsAhead::Extend(const QStringList& fileNames) {
  std::lock_guard lock(FMutex);
  for (const QString& name : fileNames) {
    FNames.push_back(AddedFilePath(name));
    FIndex.insert(FNames.back(), int(FNames.size()) - 1);  // a name listed twice: its last place
    FFacts.emplace_back();
    FDone.push_back(0);
  }
  FLimit = std::min<int>(std::max(FLimit, kAhead), int(FNames.size()));
  FWorkReady.notify_all();
}

bool TFactsAhead::Covers(const QStringList& fileNames, bool properties) const {
  if (properties != FProperties) return false;
  return std::all_of(fileNames.cbegin(), fileNames.cend(),
                     [this](const QString& name) { return FIndex.contains(AddedFilePath(name)); });
}

void TFactsAhead::Work() {
  for (;;) {
    int k;
    QString name;
    {
      std::unique_lock lock(FMutex);
      // Having taken every file, a worker waits: the list may be extended.
      FWorkReady.wait(lock, [this] { return FStop || (FNext < int(FNames.size()) && FNext < FLimit); });
      if (FStop) return;
      k = FNext++;
      name = FNames[k];
    }
    Compute(k, name);
  }
}

void TFactsAhead::Compute(int k, const QString& fileName) {
  TFileFacts facts;
  try {
    facts = ComputeFileFacts(fileName, FProperties, &FStop);
  } catch (...) {
    facts = TFileFacts();  // not complete: the window computes it in place
  }
  {
    std::lock_guard lock(FMutex);
    FFacts[k] = std::move(facts);
    FDone[k] = 1;
  }
  FFactsReady.notify_all();
}

const TFileFacts* TFactsAhead::Facts(const QString& fileName) {
  const auto found = FIndex.constFind(fileName);
  if (found == FIndex.cend()) return nullptr;
  const int k = *found;
  std::unique_lock lock(FMutex);
  if (k + 1 + kAhead > FLimit) {
    FLimit = std::min<int>(k + 1 + kAhead, int(FNames.size()));
    FWorkReady.notify_all();
  }
  // Facts handed out long before are not asked for again, save for a name listed twice, which
  // then is computed in place: a tree of many folders must not keep them all.
  for (; FReleased < k - 2 * kAhead; ++FReleased)
    if (FDone[FReleased]) FFacts[FReleased] = TFileFacts();
  // A file asked for out of turn, far ahead of the workers, is not waited for.
  if (!FDone[k] && k >= FNext + kAhead) return nullptr;
  while (!FDone[k]) {
    // Rather than wait idle, the window's thread takes the next file no worker has taken, when it
    // is small: a large one could keep the window busy long after its own file is ready.
    const int next = FNext;
    if (next < FLimit) {
      const QString name = FNames[next];
      lock.unlock();
      const bool small = FileSizeOf(name) <= kHelpBytes;
      lock.lock();
      if (FDone[k]) break;
      if (FNext != next) continue;  // a worker took it meanwhile
      if (small) {
        ++FNext;
        lock.unlock();
        Compute(next, name);
        lock.lock();
        continue;
      }
    }
    FFactsReady.wait(lock);
  }
  return FFacts[k].Complete ? &FFacts[k] : nullptr;
}

TFoldersFactsAhead::TFoldersFactsAhead(TWindowServices& window, const QStringList& folders, bool recurse,
                                       bool properties)
    : FWindow(window), FFolders(folders), FRecurse(recurse), FProperties(properties) {}

TFoldersFactsAhead::~TFoldersFactsAhead() = default;

void TFoldersFactsAhead::Reach(int i) {
  QStringList files;
  for (; FListed <= i + 1 && FListed < FFolders.size(); ++FListed) {
    QStringList inFolder;
    FindFiles(FFolders[FListed], inFolder, FWindow.Document().Properties().Options.FileTypes, FRecurse);
    files += inFolder;
  }
  if (files.isEmpty()) return;
  if (FAhead)
    FAhead->Extend(files);
  else
    FAhead = FactsAheadFor(FWindow, files, FProperties);
}

std::unique_ptr<TFactsAhead> FactsAheadFor(TWindowServices& window, const QStringList& fileNames,
                                           bool properties) {
  const Variant& variant = window.ProgramVariant();
  if (!variant.PictureFacts || variant.DuplicateByName || fileNames.size() < 2) return nullptr;
  // A command adding folder after folder started them already.
  const TFactsAhead* running = window.Adding().FactsAhead;
  if (running && running->Covers(fileNames, properties)) return nullptr;
  return std::make_unique<TFactsAhead>(window, fileNames, properties);
}
