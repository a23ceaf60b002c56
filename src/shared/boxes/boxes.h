#pragma once
// The message box and the question box every command uses.

#include <QString>

void ShowWarning(const QString& title, const QString& msg);
// 6 Yes (or Enter), 7 No (or Escape), 2 when closed by the close icon.
int Ask(const QString& question);
