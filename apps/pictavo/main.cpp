// Pictavo: the image catalogue program.
#include <QApplication>

#include "widgets/guard.h"
#include "catalogue/mainwindow.h"
#include "collection/variant.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kImageVariant.FormCaption);

  frmMain = new TfrmMain(kImageVariant);
  // Closing the window frees it, which ends the program.
  frmMain->setAttribute(Qt::WA_DeleteOnClose);
  RunGuarded(kImageVariant.Title, [] { frmMain->FormCreate(); });
  frmMain->show();
  return app.exec();
}
