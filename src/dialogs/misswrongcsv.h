#pragma once
// The comma-separated export of the missing-or-wrong report. Fields that may hold a comma, a
// double quote or a line break (a path, a section name, a note) would shift every later column
// for a program reading the file, so such fields are quoted with their quotes doubled. The path
// and the notes are always quoted, as the file has always had them; a plain number or hash
// stays bare, so ordinary rows keep their familiar bytes.

#include <QString>

struct TListItem;

// The value quoted, with each double quote inside doubled, when `alwaysQuoted` or when it
// holds a comma, a double quote, a CR or an LF; else the value as it is.
QString CsvField(const QString& value, bool alwaysQuoted);

// One report row as a line, without its line end: the file's path (folder with "/" added when
// missing, then the file name), size, width, height, MD5, section, notes.
QString MissWrongCsvLine(const TListItem& row);
