/*
 * Painting takes its target rectangle from FitRect and draws a cached pixmap, which is scaled
 * again only when its size differs from the target's, so repaints at an unchanged size skip the
 * scaling.
 */
#include "widgets/fitimage.h"

#include <QMouseEvent>
#include <QPainter>

QRect FitRect(const QSize& picture, const QRect& area) {
  if (picture.isEmpty() || area.isEmpty()) return {};
  QSize size = picture;
  // Rounding can flatten a thin picture to nothing: 1000 by 1 in a 100 by 100 area scales to 100
  // by 0, which expandedTo raises to 100 by 1.
  if (size.width() > area.width() || size.height() > area.height())
    size = size.scaled(area.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  return QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                       (area.height() - size.height()) / 2),
               size);
}

// No background of its own: whatever the parent paints shows around and through the picture.
TFitImage::TFitImage(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

void TFitImage::SetPicture(const QImage& picture) {
  FPicture = picture;
  // A null pixmap matches no target size, so the next paint rebuilds it; otherwise a new picture
  // of the same size would leave the old one showing.
  FScaled = QPixmap();
  update();
}

QRect TFitImage::PictureRect() const { return FitRect(FPicture.size(), rect()); }

void TFitImage::paintEvent(QPaintEvent*) {
  const QRect target = PictureRect();
  if (target.isEmpty()) return;
  if (FScaled.size() != target.size()) {
    const QImage scaled = target.size() == FPicture.size()
                              ? FPicture
                              : FPicture.scaled(target.size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    FScaled = QPixmap::fromImage(scaled);
  }
  QPainter painter(this);
  painter.drawPixmap(target.topLeft(), FScaled);
}

void TFitImage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}
