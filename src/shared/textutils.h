#pragma once
// Text routines shared by every program.

#include <QString>
#include <QStringList>

#include <cstdint>

// Every occurrence of find replaced, matched ignoring case, left to right, replaced text not
// scanned again. Works on characters, so UTF-8 names stay valid.
QString ReplaceTextAll(const QString& text, const QString& find, const QString& replace);
// The text without the fixed set of characters that file and section names must not carry.
QString RemoveBadChars(const QString& text);
// Pieces between delimiters; an empty text leaves the list untouched.
void SplitToList(QStringList& list, const QString& text, QChar delimiter);
QString FormatThousands(std::int64_t value);
QString FormatThousandsStr(const QString& text);
// `count` characters from the 1-based `index`, trimmed of blanks and control characters.
QString TrimCopy(const QString& text, int index, int count);
QString UrlEncode(const QString& text, bool spaceAsPlus);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, 38 characters.
QString CreateGUIDString();

// "Ignoring case" as the files use it: ASCII letters a-z only.
QString AsciiUpper(const QString& text);
bool SameTextAscii(const QString& a, const QString& b);
// Trims characters below code 33 at both ends (the "trim" of list items and tags).
QString TrimControl(const QString& text);
