#pragma once
// Plain list files (the global lists, the scratch pad, imported lists): one item a line, no
// header. Each line is read as UTF-8 when it is valid UTF-8, else as windows-1252; a
// byte-order mark is skipped at the very start of the file only.

#include <QString>
#include <QStringList>

enum class TListFileStatus { Read, Missing, Failed };

struct TListFileRead {
  TListFileStatus Status = TListFileStatus::Read;
  // What to tell the user when the file was not read (also when it is missing); "" when read.
  QString Message;
  bool Ok() const { return Status == TListFileStatus::Read; }
};

// Appends the file's items to `list`. Lines end in CR LF, LF or a lone CR. Only a regular file is read, so that a FIFO or a device chosen as a list can neither
// block the program nor fill its memory; on any failure `list` is left as it was.
[[nodiscard]] TListFileRead ReadListFile(const QString& fileName, QStringList& list);

// Writes the items with CR LF endings through a temporary file renamed over the old one. An
// item whose text equals a line of the old file keeps that line's bytes, so a list written
// in the 8-bit code page is not rewritten for nothing; new text is UTF-8. Raises EInOutError
// when the file cannot be written, or when the old file exists but cannot be read (it is then
// left as it was).
void SaveListFile(const QString& fileName, const QStringList& list);
