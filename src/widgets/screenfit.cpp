#include "widgets/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A title bar and borders as most window managers draw them; used until the real frame is known.
const QMargins kGuessedFrame(4, 32, 4, 4);
// How long the window manager may take to frame a new window before the frame is taken as none.
constexpr int kFramePolls = 20;
constexpr int kFramePollMs = 50;

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

void Apply(QWidget* window, QSize wanted, const QMargins& margins) {
  const QRect available = AvailableArea(window);
  if (available.isEmpty()) return;
  const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
  const QRect fit = FitFrameInto(available, wanted, minimum, margins);
  window->resize(fit.size());
  // A top-level window's position is that of its frame.
  window->move(fit.topLeft());
}

// Waits for the window manager's frame after the first showing, then fits the window to it.
class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget* window, QSize wanted) : QObject(window), FWindow(window), FWanted(wanted) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FWindow && event->type() == QEvent::Show) {
      FWindow->removeEventFilter(this);
      Poll(0);
    }
    return false;
  }

 private:
  void Poll(int round) {
    if (!FWindow) return;
    const bool framed = FWindow->frameGeometry() != FWindow->geometry();
    if (!framed && round < kFramePolls) {
      QTimer::singleShot(kFramePollMs, this, [this, round] { Poll(round + 1); });
      return;
    }
    const QRect available = AvailableArea(FWindow);
    // Only a frame that reaches out of the free area is moved: a user's own placement stands.
    if (!available.isEmpty() && !available.contains(FWindow->frameGeometry()))
      Apply(FWindow, FWindow->size().boundedTo(FWanted), FrameOf(FWindow));
    deleteLater();
  }

  QPointer<QWidget> FWindow;
  QSize FWanted;
};

}  // namespace

QRect FitFrameInto(const QRect& available, QSize wanted, QSize minimum, const QMargins& margins) {
  const QSize room(available.width() - margins.left() - margins.right(),
                   available.height() - margins.top() - margins.bottom());
  // A window cannot be smaller than its controls allow; it then starts at the free area's corner.
  const QSize client = wanted.boundedTo(room).expandedTo(minimum);
  const QSize frame(client.width() + margins.left() + margins.right(),
                    client.height() + margins.top() + margins.bottom());
  const int x = available.left() + std::max(0, (available.width() - frame.width()) / 2);
  const int y = available.top() + std::max(0, (available.height() - frame.height()) / 2);
  return QRect(QPoint(x, y), client);
}

void FitWindowToScreen(QWidget* window, QSize wanted) {
  Apply(window, wanted, kGuessedFrame);
  new TFrameWatch(window, wanted);
}
