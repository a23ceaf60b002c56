#pragma once
// The file dialogs of the main window. They are Qt's own dialogs rather than the desktop's, so
// they behave alike everywhere and tests can answer them.

#include <QString>

class QFileDialog;

// Opens `dialog` in `folder` (when not empty), which also becomes the current folder; true
// when the dialog was accepted with a choice.
bool RunFileDialog(QFileDialog* dialog, const QString& folder);
