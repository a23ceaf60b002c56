#pragma once
// The scratch pad file, always worked on as it stands on disk now: another program of the suite
// may have changed it since the window last read it. Paths compare exactly, as file names do
// here.

#include <QString>
#include <QStringList>

#include <functional>

class TWindowServices;

// Changes of the scratch pad list that the commands share; each returns true when it changed
// the list.
// Appends `path` unless the pad holds it already; a path that cannot be one line is refused.
bool AddScratchPath(QStringList& pad, const QString& path);
bool RemoveScratchPath(QStringList& pad, const QString& path);
bool ClearScratchPad(QStringList& pad);

// Reads the window's pad again from its file (a missing file is an empty pad). False, after
// telling the user, when the file is there but cannot be read: it must not be overwritten then.
bool ReloadScratchPad(TWindowServices& window);
// Reads the pad afresh, lets `change` work on it and writes the file when `change` returns true.
bool ChangeScratchPad(TWindowServices& window, const std::function<bool(QStringList&)>& change);
void ScratchPadAdd(TWindowServices& window, const QString& fileName);
void ScratchPadRemove(TWindowServices& window, const QString& fileName);
