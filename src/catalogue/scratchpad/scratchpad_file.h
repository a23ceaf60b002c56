#pragma once
// Changes of the scratch pad list that the commands share; each returns true when it changed
// the list. Paths compare exactly, as file names do here.

#include <QString>
#include <QStringList>

// Appends `path` unless the pad holds it already; a path that cannot be one line is refused.
bool AddScratchPath(QStringList& pad, const QString& path);
bool ClearScratchPad(QStringList& pad);
