#pragma once
// The selected entries' file paths written to a list file: the list export command and the
// movie window's playlist export share it.

#include <QString>

class TWindowServices;

// Writes the full paths of the selected rows of the view the user works in to a list file chosen
// in a save dialog, which opens in `folder` (else where it was); the file written, "" when
// nothing was.
QString ExportSelectedList(TWindowServices& window, const QString& folder);
