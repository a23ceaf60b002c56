#pragma once
// A picture control that shows its picture centred, shrunk to fit keeping its proportions and
// never enlarged, on whatever its parent paints behind it.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// Where a picture of `picture` size lands inside `area`: centred, scaled down to fit with its
// proportions kept when it is larger in either direction, at its own size otherwise.
QRect FitRect(const QSize& picture, const QRect& area);

class TFitImage : public QWidget {
  Q_OBJECT
 public:
  explicit TFitImage(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return FPicture; }
  // The rectangle the picture is drawn in right now; empty without a picture.
  QRect PictureRect() const;

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage FPicture;
  // Scaling a large picture on every paint would be slow: keep the last scaled copy.
  QPixmap FScaled;
};
