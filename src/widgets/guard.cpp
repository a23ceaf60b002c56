#include "widgets/guard.h"

#include <QAction>
#include <QTimer>

#include <exception>
#include <memory>

#include "shared/boxes/boxes.h"
#include "platform/errors.h"

bool RunGuarded(const QString& title, const std::function<void()>& handler) {
  QString message;
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    message = ErrorMessage(e);
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  // Shown outside the catch block, so the box's own event loop never runs inside a handler
  // of the exception.
  ShowWarning(title, message);
  return false;
}

namespace {
const QString kHandlerName = QStringLiteral("guardedHandler");
}

void BindGuarded(QAction* action, const QString& title, std::function<void()> handler) {
  // The connection lives on a child of the action, which also marks the action as built.
  auto* context = new QObject(action);
  context->setObjectName(kHandlerName);
  QObject::connect(action, &QAction::triggered, context,
                   [title, handler = std::move(handler)] { RunGuarded(title, handler); });
  action->setEnabled(true);
}

bool IsBound(const QAction* action) {
  return action->findChild<QObject*>(kHandlerName, Qt::FindDirectChildrenOnly) != nullptr;
}

void BindGuarded(QTimer* timer, const QString& title, std::function<void()> handler) {
  // Timers keep firing while a modal box is open; a tick that arrives while the previous one is
  // still running (or still showing its error) is skipped instead of stacking boxes.
  auto running = std::make_shared<bool>(false);
  QObject::connect(timer, &QTimer::timeout, timer,
                   [title, running, handler = std::move(handler)] {
                     if (*running) return;
                     *running = true;
                     RunGuarded(title, handler);
                     *running = false;
                   });
}
