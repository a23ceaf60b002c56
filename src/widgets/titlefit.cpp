#include "widgets/titlefit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

namespace {
// The window icon and the three buttons of a title bar, with their spacing, and the margins
// around the title.
constexpr int kTitleBarExtras = 150;
}  // namespace

int TitleWidth(const QWidget* window) {
  QFont bold = window->font();
  bold.setBold(true);
  const int width = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + kTitleBarExtras;
  // A title longer than the screen (a collection with a very long file name) is cut all the
  // same; the box stays on the screen.
  if (const QScreen* screen = window->screen())
    return std::min(width, screen->availableGeometry().width());
  return width;
}

void FitTitle(QInputDialog* box) {
  box->setInputMode(QInputDialog::TextInput);
  if (auto* line = box->findChild<QLineEdit*>()) line->setMinimumWidth(TitleWidth(box));
}

void FitTitle(QMessageBox* box) {
  // The message box sizes itself when shown and ignores a minimum width of its own; a spacer
  // across its grid is kept.
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}
