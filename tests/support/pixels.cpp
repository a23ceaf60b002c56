/*
 * Renders widgets to images and examines the pixels. The other pixel helpers pass a predicate to
 * CountPixelsWhere, which alone walks the area.
 */
#include "support/pixels.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace testsupport {

int CountPixelsWhere(const QImage& image, const std::function<bool(const QColor&)>& match,
                     const QRect& area) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Clipping keeps pixel() inside the image; an area wholly outside leaves an empty box and a
  // count of 0.
  const QRect box = area.isNull() ? rgb.rect() : area.intersected(rgb.rect());
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (match(QColor(rgb.pixel(x, y)))) ++count;
  return count;
}

QImage Rendered(QWidget* widget) {
  // Drawn at one device pixel per pixel, so that areas given in widget coordinates match.
  QImage image(widget->size(), QImage::Format_RGB32);
  // Whatever the widget does not paint stays magenta rather than uninitialised memory.
  image.fill(Qt::magenta);
  widget->render(&image);
  return image;
}

int CountPixels(const QImage& image, const QColor& colour, const QRect& area) {
  return CountPixelsWhere(image, [&](const QColor& c) { return c.rgb() == colour.rgb(); }, area);
}

int CountPixelsUnlike(const QImage& image, const QColor& background, const QRect& area) {
  return CountPixelsWhere(
      image,
      [&](const QColor& c) {
        // With a background red of 200, a red of 224 still passes as background and 225 counts as
        // unlike.
        return std::abs(c.red() - background.red()) > 24 || std::abs(c.green() - background.green()) > 24 ||
               std::abs(c.blue() - background.blue()) > 24;
      },
      area);
}

QColor MostCommonColour(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  CountPixelsWhere(
      image,
      [&](const QColor& c) {
        ++counts[c.rgb()];
        return false;
      },
      area);
  // Ties go to whichever colour the hash yields first; an area without pixels gives black.
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor(best);
}

}  // namespace testsupport
