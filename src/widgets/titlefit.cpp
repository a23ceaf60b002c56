#include "widgets/titlefit.h"

#include <QFontMetrics>
#include <QWidget>

namespace {
// The window icon and the three buttons of a title bar, with their spacing, and the margins
// around the title.
constexpr int kTitleBarExtras = 150;
}  // namespace

int TitleWidth(const QWidget* window) {
  QFont bold = window->font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + kTitleBarExtras;
}
