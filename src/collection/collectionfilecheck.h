#pragma once
// Whether a file reads as a collection before anything is written into it: opening a picture
// or another program's file by mistake must leave that file exactly as it was.

#include <QByteArrayView>
#include <QString>

// How much of a file's start tells whether it can be a collection at all.
constexpr qint64 kCollectionStartBytes = 64 * 1024;

// The test below over a file read in pieces, in order: a NUL anywhere refuses the file at once.
class TCollectionTextScan {
 public:
  void Feed(QByteArrayView bytes);
  // True once a NUL byte was seen: no more bytes can make it collection text.
  bool Refused() const { return FHasNul; }
  // After the last piece: whether the whole reads as collection text.
  bool Collection();

 private:
  void EndLine();
  bool FAtStart = true;
  int FMarkSeen = 0;
  bool FHasNul = false, FHeader = false, FLineOpens = false;
  qsizetype FLineLength = 0;
  char FLast = 0;
};

// True when `text` reads as collection text: no NUL byte anywhere (pictures, archives and
// UTF-16 text all hold them) and at least one line that is a section header ("[" first and
// "]" last, the UTF-8 byte-order mark allowed before the first line). Blank lines, comments and
// other lines may come before the first header, and bytes that are not UTF-8 are allowed.
bool ReadsAsCollectionText(QByteArrayView text);

// Why `fileName` cannot be opened as a collection, as the message shown to the user; empty
// when it can. An empty (0-byte) file can: it is an empty collection.
QString CollectionFileProblem(const QString& fileName);
