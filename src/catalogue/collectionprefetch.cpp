#include "catalogue/collectionprefetch.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <thread>

#include "catalogue/collectionfile.h"
#include "catalogue/commandline.h"
#include "collection/collectionfilecheck.h"
#include "shared/heaptuning.h"

namespace {

// Only the thread that started the read touches this; the worker writes its results before it
// ends, and joining it makes them visible. Plain values only: the parse itself is made by the
// thread that takes the text, so that its many small blocks come from that thread's heap.
struct TPrefetch {
  QString FileName;
  std::thread Worker;
  TFileStamp Stamp;  // taken before the read
  QByteArray Text;   // the whole file, found to read as a collection
  bool Read = false;

  void Wait() {
    if (Worker.joinable()) Worker.join();
  }
  void Drop() {
    Wait();
    Text.clear();
    Read = false;
    FileName.clear();
  }
  ~TPrefetch() { Wait(); }
};

TPrefetch& Prefetch() {
  static TPrefetch prefetch;
  return prefetch;
}

// The parse and the rows of a loaded collection take five to six times its file's size on the heap.
constexpr qint64 kRowBytesPerFileByte = 6;

void ReadAhead(TPrefetch& prefetch, const QString& name) {
  const TFileStamp stamp = TFileStamp::Of(name);
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return;
  const qint64 size = file.size();
  // Another kind of file shows it in its first bytes: it is left alone before any memory is
  // taken for the whole of it.
  TCollectionTextScan start;
  start.Feed(file.peek(kCollectionStartBytes));
  if (start.Refused()) return;
  // Read in one piece into a buffer of huge pages; a file that is shorter or longer by the time
  // it is read has changed since the stamp, and the load reads it again anyway.
  QByteArray text(size, Qt::Uninitialized);
  PreferHugePages(text.data(), static_cast<std::size_t>(size));
  if (file.read(text.data(), size) != size || !file.atEnd()) return;
  if (!ReadsAsCollectionText(text)) return;
  prefetch.Stamp = stamp;
  prefetch.Text = std::move(text);
  prefetch.Read = true;
}

}  // namespace

void PrefetchCommandLineCollection(const Variant& variant, const QStringList& params) {
  TPrefetch& prefetch = Prefetch();
  if (prefetch.Worker.joinable() || StartModeOf(variant, params) != TStartMode::Collection) return;
  const QFileInfo info(params.first());
  if (!info.isFile()) return;
  prefetch.FileName = info.absoluteFilePath();
  // Qt takes the first thread that makes one of its objects for the program's main thread. The
  // worker's file object must not come first: the application would then belong to a thread
  // that has ended, and its window would take no input.
  QThread::currentThread();
  prefetch.Worker = std::thread([&prefetch, name = prefetch.FileName] {
    try {
      ReadAhead(prefetch, name);
    } catch (...) {
      // The load reads the file again and reports what is wrong with it.
    }
  });
}

std::unique_ptr<TCollectionIni> TakePrefetchedCollection(const QString& fileName) {
  TPrefetch& prefetch = Prefetch();
  if (prefetch.FileName.isEmpty() || prefetch.FileName != fileName) return nullptr;
  prefetch.Wait();
  // Only now, with the window built: making memory resident holds up every mapping of memory
  // or files meanwhile, and building the window makes many.
  if (prefetch.Read) PrefaultHeapInBackground(static_cast<std::size_t>(prefetch.Text.size() * kRowBytesPerFileByte));
  const QByteArray text = std::move(prefetch.Text);
  const TFileStamp stamp = prefetch.Stamp;
  const bool read = prefetch.Read;
  prefetch.Drop();
  // Changed since, or no longer readable: the load reads it as it is now.
  if (!read || TFileStamp::Of(fileName) != stamp || !QFileInfo(fileName).isReadable()) return nullptr;
  return std::make_unique<TCollectionIni>(fileName, text, stamp);
}

void WaitForPrefetchedCollection() { Prefetch().Wait(); }

void DropPrefetchedCollection() { Prefetch().Drop(); }
