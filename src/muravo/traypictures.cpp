/*
 * Paints the tray icon in code instead of loading image files. TrayPicture has DrawAt paint the
 * state once per listed size; DrawAt draws the monitor, colours its screen with ScreenColour and
 * lets DrawMark add the mark. Measures are fractions of the size, with lower limits that keep thin
 * parts visible on small icons.
 */
#include "muravo/traypictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace muravo {

namespace {

QColor ScreenColour(TTrayPicture state) {
  switch (state) {
    case TTrayPicture::Changing: return QColor(240, 150, 0);
    case TTrayPicture::Paused: return QColor(128, 128, 128);
    case TTrayPicture::Standard: break;
  }
  return QColor(40, 120, 210);
}

// The state's mark on the screen: a turning arrow while changing, two bars while paused, a
// hill under a sun (a picture) otherwise.
void DrawMark(QPainter& painter, TTrayPicture state, const QRectF& screen) {
  const qreal unit = screen.height();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  switch (state) {
    case TTrayPicture::Paused: {
      const qreal w = std::max<qreal>(1.5, unit * 0.2);
      const qreal h = unit * 0.7;
      const qreal top = screen.center().y() - h / 2;
      // The bars span -1.5w to -0.5w and 0.5w to 1.5w around the centre, which leaves a gap one
      // bar wide.
      painter.drawRect(QRectF(screen.center().x() - w * 1.5, top, w, h));
      painter.drawRect(QRectF(screen.center().x() + w * 0.5, top, w, h));
      break;
    }
    case TTrayPicture::Changing: {
      const qreal r = unit * 0.32;
      const QRectF ring(screen.center().x() - r, screen.center().y() - r, 2 * r, 2 * r);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(Qt::white, std::max<qreal>(1.5, unit * 0.14), Qt::SolidLine, Qt::FlatCap));
      // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this one
      // starts at the top and runs 270 degrees round, leaving the upper right quarter open.
      painter.drawArc(ring, 90 * 16, 270 * 16);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      // The arrowhead sits on the arc's upper end and points right, into the open quarter, so the
      // ring seems to turn clockwise.
      const QPointF tip(ring.center().x(), ring.top());
      const qreal a = std::max<qreal>(2, unit * 0.28);
      painter.drawPolygon(QPolygonF({tip + QPointF(a, 0), tip + QPointF(0, -a), tip + QPointF(0, a)}));
      break;
    }
    case TTrayPicture::Standard: {
      QPainterPath hill;
      hill.moveTo(screen.bottomLeft());
      // A quadratic curve does not reach its control point: with that point 0.2 of the height
      // below the top, the hill peaks at 0.6.
      hill.quadTo(QPointF(screen.left() + screen.width() * 0.45, screen.top() + unit * 0.2),
                  screen.bottomRight());
      hill.closeSubpath();
      painter.setBrush(QColor(60, 170, 60));
      painter.drawPath(hill);
      painter.setBrush(QColor(255, 230, 60));
      const qreal r = unit * 0.16;
      painter.drawEllipse(QPointF(screen.right() - unit * 0.3, screen.top() + unit * 0.3), r, r);
      break;
    }
  }
}

QPixmap DrawAt(TTrayPicture state, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined, so it has to be cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  // The monitor: a dark frame around the screen, on a short stand.
  const QRectF body(0, s * 0.08, s, s * 0.72);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(45, 45, 45));
  // The stand runs from 0.8 to 0.92 of the size and the foot starts at 0.9; the overlap avoids a
  // seam.
  painter.drawRect(QRectF(s * 0.4, body.bottom(), s * 0.2, s * 0.12));
  painter.drawRect(QRectF(s * 0.25, s * 0.9, s * 0.5, s * 0.1));
  painter.drawRoundedRect(body, s * 0.08, s * 0.08);
  // A sixteenth of the size but at least one pixel: 1 at size 16, 3 at size 48.
  const qreal frame = std::max<qreal>(1, s / 16);
  const QRectF screen = body.adjusted(frame, frame, -frame, -frame);
  painter.setBrush(ScreenColour(state));
  painter.drawRect(screen);
  // Keeps the mark from painting over the frame.
  painter.setClipRect(screen);
  DrawMark(painter, state, screen);
  return pixmap;
}

}  // namespace

QIcon TrayPicture(TTrayPicture state) {
  QIcon icon;
  for (const int size : kTrayPictureSizes) icon.addPixmap(DrawAt(state, size));
  return icon;
}

}  // namespace muravo
