#pragma once
// A short read-change-write of an INI file that other programs of the suite write too (a
// collection): read, changed and written while the file's update lock is held, so that no other
// writer's change can fall between the read and the write.

#include <QString>

#include <functional>

class TBigIniFile;

// Reads `fileName`, lets `change` change it and writes it when something changed. Raises what
// the read or the write raises (EInOutError); a file that could not be read is not written.
void ChangeIniFile(const QString& fileName, const std::function<void(TBigIniFile&)>& change);
// The same, read into `ini` (made without a file): a reader of the caller's kind, which may
// refuse some files as it reads them.
void ChangeIniFile(TBigIniFile& ini, const QString& fileName, const std::function<void(TBigIniFile&)>& change);
