/*
 * Paints the small marks for entries and sections and keeps them for reuse. EntryIcon and
 * SectionIcon turn the image and state indexes into a slot of a static table and paint it when it
 * is still null; the missing cross goes on top of the finished picture.
 */
#include "widgets/entryicons.h"

#include "widgets/entrylist.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <QStyle>

#include <cmath>

namespace {

constexpr int kSize = 16;

void DrawPage(QPainter& p) {
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  // Half-pixel coordinates centre a one-pixel line on a pixel, which keeps the straight edges
  // sharp under antialiasing.
  QPolygonF page({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
  p.drawPolygon(page);
  p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
  p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

void DrawStar(QPainter& p) {
  QPolygonF star;
  const double cx = kSize / 2.0, cy = kSize / 2.0 + 0.5;
  // Ten points 36 degrees apart alternate between the outer and inner radius, starting straight
  // up: point 0 lies at (8, 1).
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 == 0) ? 7.5 : 3.2;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    star << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  p.setPen(QColor(160, 110, 0));
  p.setBrush(QColor(255, 200, 30));
  p.drawPolygon(star);
}

void DrawMissing(QPainter& p) {
  p.setPen(QPen(QColor(210, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(14, 14));
  p.drawLine(QPointF(14, 8), QPointF(8, 14));
}

QIcon Paint(bool favourite, bool missing) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (favourite)
    DrawStar(p);
  else
    DrawPage(p);
  if (missing) DrawMissing(p);
  // Painting must end before the pixmap is handed to the icon.
  p.end();
  return QIcon(pixmap);
}

QIcon PaintFolder(bool missing) {
  QPixmap pixmap = QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(kSize, kSize);
  if (!missing) return QIcon(pixmap);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawMissing(p);
  p.end();
  return QIcon(pixmap);
}

}  // namespace

QIcon SectionIcon(int imageIndex, int stateIndex) {
  // Favourite sections share the star icons cached by EntryIcon.
  if (imageIndex == kEntryImageFavourite) return EntryIcon(imageIndex, stateIndex);
  if (imageIndex != 1 && imageIndex != 2) return QIcon();
  static QIcon folders[2];
  const bool missing = stateIndex == kEntryStateMissing;
  // The bool serves as the index: 0 for present, 1 for missing.
  QIcon& icon = folders[missing];
  if (icon.isNull()) icon = PaintFolder(missing);
  return icon;
}

QIcon EntryIcon(int imageIndex, int stateIndex) {
  // Four marks in all, painted once each on first use.
  static QIcon icons[2][2];
  // Any other image index gets the page.
  const bool favourite = imageIndex == kEntryImageFavourite;
  const bool missing = stateIndex == kEntryStateMissing;
  QIcon& icon = icons[favourite][missing];
  if (icon.isNull()) icon = Paint(favourite, missing);
  return icon;
}
