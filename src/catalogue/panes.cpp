// Pane visibility and size. The sizes are kept as numbers, so they are right for the settings even while the window has
// never been shown; the splitters follow them whenever they can.
#include <QShowEvent>
#include <QSplitter>

#include <algorithm>

#include "catalogue/mainwindow.h"

namespace {

constexpr int kMinQEditHeight = 220;

// Gives `pane` (the `index`-th widget of `splitter`) `size` pixels and the rest to the others.
void PlaceSplitter(QSplitter* splitter, int index, int size) {
  const int total = splitter->orientation() == Qt::Horizontal ? splitter->width()
                                                              : splitter->height();
  if (total <= size) return;  // not laid out yet: the next showing places it
  QList<int> sizes{total - size, size};
  if (index == 0) std::swap(sizes[0], sizes[1]);
  splitter->setSizes(sizes);
}

}  // namespace

int TfrmMain::QEditHeight() const { return FQEditHeight; }

void TfrmMain::SetQEditHeight(int pixels) {
  FQEditHeight = std::max(pixels, kMinQEditHeight);
  PlaceSplitter(spltQEdit, 1, FQEditHeight);
}

int TfrmMain::ProjectPaneWidth() const { return FProjectPaneWidth; }

void TfrmMain::SetProjectPaneWidth(int pixels) {
  FProjectPaneWidth = std::max(pixels, 0);
  PlaceSplitter(spltProject, 0, FProjectPaneWidth);
}

void TfrmMain::SetPaneVisible(QWidget* pane, bool visible) {
  pane->setHidden(!visible);
  // A pane that comes back takes its remembered size again.
  if (visible && pane == pnlQEdit) SetQEditHeight(FQEditHeight);
  if (visible && pane == pnlProject) SetProjectPaneWidth(FProjectPaneWidth);
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  SetQEditHeight(FQEditHeight);
  SetProjectPaneWidth(FProjectPaneWidth);
}
