#pragma once
// Every command handler and timer slot of the catalogue window runs through here: an exception
// that escapes a handler would otherwise end the program through Qt's event loop. The error is
// shown to the user and the command ends, as the platform's default error report would.

#include <QString>

#include <functional>

class QAction;
class QObject;
class QTimer;

// Runs `handler`; an exception that escapes it is shown with ShowWarning(title, message).
// Returns false when one did.
bool RunGuarded(const QString& title, const std::function<void()>& handler);

// Connects the action's trigger to `handler` through the guard and enables the action.
void BindGuarded(QAction* action, const QString& title, std::function<void()> handler);
// Whether a handler was bound to the action (commands without one stay disabled).
bool IsBound(const QAction* action);
// Connects the timer's timeout to `handler` through the guard.
void BindGuarded(QTimer* timer, const QString& title, std::function<void()> handler);
