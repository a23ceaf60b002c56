#pragma once
// What every benchmark that drives the main window needs before it starts.

#include <QString>

// Points HOME and the XDG folders into `home`, runs Qt offscreen and leaves the desktop alone,
// so nothing a benchmark writes can reach the settings of the person running it. Call it before
// the application object is created.
void IsolateFromUserSettings(const QString& home);

// Copies `from` over `to`; ends the program with exit code 2 when that fails.
void CopyOrExit(const QString& from, const QString& to);
