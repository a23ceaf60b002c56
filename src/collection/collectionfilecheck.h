#pragma once
// Whether a file reads as a collection before anything is written into it: opening a picture
// or another program's file by mistake must leave that file exactly as it was.

#include <QByteArrayView>
#include <QString>

// True when `text` reads as collection text: no NUL byte anywhere (pictures, archives and
// UTF-16 text all hold them) and at least one line that is a section header ("[" first and
// "]" last, the UTF-8 byte-order mark allowed before the first line). Blank lines, comments and
// other lines may come before the first header, and bytes that are not UTF-8 are allowed.
bool ReadsAsCollectionText(QByteArrayView text);

// Why `fileName` cannot be opened as a collection, as the message shown to the user; empty
// when it can. An empty (0-byte) file can: it is an empty collection.
QString CollectionFileProblem(const QString& fileName);
