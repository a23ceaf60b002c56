#include "dialogs/fullscreen.h"

#include "widgets/fitimage.h"

#include <QScreen>
#include <QVBoxLayout>

TfrmFullScreen::TfrmFullScreen(QWidget* parent)
    // A window of its own (not a dialog) so that it gets its own taskbar button.
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmFullScreen");
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  imgPicture = new TFitImage(this);
  imgPicture->setObjectName("imgPicture");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(imgPicture);
  connect(imgPicture, &TFitImage::DoubleClicked, this, &TfrmFullScreen::imgPictureDblClick);

  // The picture asks for no size of its own, so without a size set here a window manager
  // that ignores the full-screen state would show an empty window.
  setGeometry(screen()->geometry());
  setWindowState(Qt::WindowFullScreen);
}

void TfrmFullScreen::Execute(const QImage& picture, QWidget* parent) {
  TfrmFullScreen view(parent);
  view.imgPicture->SetPicture(picture);
  view.exec();
}

void TfrmFullScreen::imgPictureDblClick() { close(); }
