/*
 * Maps wallpaper modes to style codes and works out a style from picture and screen sizes for the
 * automatic mode. One table supplies both captions and codes, so a mode number is a row index and
 * the two lists keep the same order.
 */
#include "muravo/styles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace muravo {

namespace {

struct TModeRow {
  const char* caption;
  int style;
};

const TModeRow kModes[] = {
    {"Use Automatic", kAutomaticStyle}, {"Center", 0}, {"Tile", 1},
    {"Stretch", 2},                     {"Best Fit", 6}, {"Fill", 10},
};

// A plain substring test, kept as the stored settings of other programs expect it.
const QString kConvertedExtensions = QStringLiteral(" .webp .wmf ");

}  // namespace

QStringList WallpaperModeCaptions() {
  QStringList captions;
  for (const TModeRow& row : kModes) captions << QString::fromLatin1(row.caption);
  return captions;
}

int StyleForMode(int mode, int outOfRange) {
  if (mode < 0 || mode >= static_cast<int>(std::size(kModes))) return outOfRange;
  return kModes[mode].style;
}

int AutomaticStyle(QSize picture, QSize screen) {
  const int iw = picture.width(), ih = picture.height();
  const int sw = screen.width(), sh = screen.height();
  if (iw >= sw && ih >= sh) return 6;
  if (iw <= sw && ih <= sh) return 0;
  // Reached when one side is larger than the screen and the other smaller: on 1920x1080 a
  // 2000x1000 picture fills (1000 >= 980), while a 2000x900 one is fitted.
  if (iw >= sw - 100 && ih >= sh - 100) return 10;
  return 6;
}

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return QSize();
  // Qt gives the size in device-independent pixels; the ratio turns it into physical ones.
  return screen->size() * screen->devicePixelRatio();
}

bool NeedsConversion(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  // Without this test a bare dot would be searched for, and the list contains one.
  if (suffix.isEmpty()) return false;
  return kConvertedExtensions.contains(QLatin1Char('.') + suffix);
}

}  // namespace muravo
