// Filmavo: the movie catalogue program.
#include <QApplication>

#include "widgets/guard.h"
#include "movie/moviewindow.h"
#include "collection/variant.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kMovieVariant.FormCaption);

  // The one main window; other windows reach it only through what their creator hands them.
  auto* frmMovie = new TfrmMovie;
  // Closing the window frees it, which ends the program.
  frmMovie->setAttribute(Qt::WA_DeleteOnClose);
  RunGuarded(kMovieVariant.Title, [frmMovie] { frmMovie->FormCreate(); });
  frmMovie->show();
  return app.exec();
}
