// Muravo: changes the desktop wallpaper from a collection's pictures, from the notification area.
#include <QApplication>

#include "muravo/mainwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Muravo"));
  // Closing a dialog while the main window is hidden must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  auto* frmMain = new muravo::TfrmMain;
  frmMain->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(frmMain, &QObject::destroyed, &app, &QCoreApplication::quit);
  frmMain->ClaimSingleInstance();
  frmMain->FormCreate(arguments);
  if (frmMain->HandOver(arguments)) {
    // The running copy has the arguments; this one ends without its closing step.
    frmMain->setAttribute(Qt::WA_DeleteOnClose, false);
    delete frmMain;
    return 0;
  }
  frmMain->FormShow();
  return app.exec();
}
