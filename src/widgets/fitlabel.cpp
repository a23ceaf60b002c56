/*
 * Painting and the two queries for the shown text and font run the same search on a copy of the
 * label's font, so they agree and the label's own font stays unchanged.
 */
#include "widgets/fitlabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TFitLabel::TFitLabel(QWidget* parent, int minPixelSize)
    : QLabel(parent), FMinPixelSize(minPixelSize) {}

QRect TFitLabel::TextArea() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

QString TFitLabel::Fit(QFont& font) const {
  const QString whole = text();
  const int width = TextArea().width();
  // pixelSize() is -1 for a font set in points; QFontInfo then gives the size in pixels.
  int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  const int floor = std::min(size, FMinPixelSize);
  // From 14 with a floor of 11 this tries 14, 13 and 12; 11 is left to elidedText, which returns
  // the text whole if it fits.
  for (; size > floor; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(whole) <= width) return whole;
  }
  font.setPixelSize(floor);
  return QFontMetrics(font).elidedText(whole, Qt::ElideMiddle, std::max(width, 0));
}

QString TFitLabel::ShownText() const {
  QFont shown = font();
  return Fit(shown);
}

QFont TFitLabel::ShownFont() const {
  QFont shown = font();
  Fit(shown);
  return shown;
}

void TFitLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  QFont shown = font();
  const QString line = Fit(shown);
  painter.setFont(shown);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(TextArea(), static_cast<int>(alignment()) | Qt::TextSingleLine, line);
}
