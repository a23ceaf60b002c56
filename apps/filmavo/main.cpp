// Filmavo: the movie catalogue program.
#include <QApplication>

#include "catalogue/commandline.h"
#include "collection/variant.h"
#include "movie/moviewindow.h"
#include "shared/heaptuning.h"

int main(int argc, char** argv) {
  TuneHeapForLargeCollections();
  QApplication app(argc, argv);
  QApplication::setApplicationName(kMovieVariant.FormCaption);

  // The one main window; other windows reach it only through what their creator hands them.
  auto* frmMovie = new TfrmMovie;
  // Closing the window frees it, which ends the program.
  frmMovie->setAttribute(Qt::WA_DeleteOnClose);
  StartMainWindow(frmMovie, QApplication::arguments().mid(1));
  return app.exec();
}
