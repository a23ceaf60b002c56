#pragma once
// The file dialogs of the main window. They are Qt's own dialogs rather than the desktop's, so
// they behave alike everywhere and tests can answer them.

#include <QString>

class QFileDialog;

// Opens `dialog` in `folder`, or in `fallback` when `folder` is empty or no folder (and in the
// dialog's last folder when neither is one); that folder also becomes the current folder. The
// name field starts empty, whatever was chosen the last time. True when the dialog was
// accepted with a choice.
bool RunFileDialog(QFileDialog* dialog, const QString& folder, const QString& fallback = QString());
