// Pictavo: the image catalogue program.
#include <QApplication>

#include "catalogue/collectionprefetch.h"
#include "catalogue/commandline.h"
#include "catalogue/mainwindow.h"
#include "collection/variant.h"
#include "shared/heaptuning.h"

int main(int argc, char** argv) {
  TuneHeapForLargeCollections();
  // Reading the collection overlaps building the application and its window.
  QStringList params;
  for (int i = 1; i < argc; ++i) params << QString::fromLocal8Bit(argv[i]);
  PrefetchCommandLineCollection(kImageVariant, params);
  QApplication app(argc, argv);
  QApplication::setApplicationName(kImageVariant.FormCaption);

  // The one main window; other windows reach it only through what their creator hands them.
  auto* frmMain = new TfrmMain(kImageVariant);
  // Closing the window frees it, which ends the program.
  frmMain->setAttribute(Qt::WA_DeleteOnClose);
  StartMainWindow(frmMain, QApplication::arguments().mid(1));
  return app.exec();
}
