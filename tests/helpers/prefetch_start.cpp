// A program start that reads its collection ahead, the application being made while the read
// is still running (the order a large collection gives):
//   prefetch_start <collection>
// ends with 0 when the application belongs to the thread that runs main, 1 when Qt took the
// reading thread for the main thread.
#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <thread>

#include "catalogue/collectionprefetch.h"
#include "collection/variant.h"

namespace {

bool madeElsewhere = false;

void Note(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message.contains(QLatin1String("not created in the main() thread"))) madeElsewhere = true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList params;
  for (int i = 1; i < argc; ++i) params << QString::fromLocal8Bit(argv[i]);
  PrefetchCommandLineCollection(kImageVariant, params);
  // Long enough for the reader to have begun, far shorter than reading the whole file.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  qInstallMessageHandler(Note);
  {
    QCoreApplication app(argc, argv);
  }
  WaitForPrefetchedCollection();
  return madeElsewhere ? 1 : 0;
}
