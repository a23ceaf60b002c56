#include "collection/collectionfilecheck.h"

#include <QFile>

#include <cstring>

void TCollectionTextScan::Feed(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  if (FAtStart) {
    // A byte-order mark counts only as the very first bytes; a block may end inside it.
    while (p < end && FMarkSeen < 3 && *p == "\xEF\xBB\xBF"[FMarkSeen]) {
      ++p;
      ++FMarkSeen;
    }
    if (p == end && FMarkSeen < 3) return;
    if (FMarkSeen > 0 && FMarkSeen < 3) FLineLength = FMarkSeen;  // a broken mark is text
    FAtStart = false;
  }
  if (std::memchr(p, '\0', static_cast<std::size_t>(end - p)) != nullptr) FHasNul = true;
  if (FHasNul || FHeader) return;
  // A line ends at its first CR or LF, as the INI engine reads it.
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '\r' || c == '\n') {
      EndLine();
      if (FHeader) return;
      continue;
    }
    if (FLineLength == 0) FLineOpens = c == '[';
    FLast = c;
    ++FLineLength;
  }
}

void TCollectionTextScan::EndLine() {
  if (FLineOpens && FLineLength >= 2 && FLast == ']') FHeader = true;
  FLineLength = 0;
  FLineOpens = false;
}

bool TCollectionTextScan::Collection() {
  EndLine();
  return FHeader && !FHasNul;
}

bool ReadsAsCollectionText(QByteArrayView text) {
  TCollectionTextScan scan;
  scan.Feed(text);
  return scan.Collection();
}

QString CollectionFileProblem(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("Could not read \"%1\": %2").arg(fileName, file.errorString());
  const QString notCollection =
      QStringLiteral("\"%1\" is not a collection file; it was not opened and was left as it is.").arg(fileName);
  const qint64 size = file.size();
  // An empty file is an empty collection (one made by hand, or by another tool, to be filled
  // here); only bytes that are not collection text are refused.
  if (size == 0) return QString();
  // The start tells most other files apart (pictures, archives, a file of zeros all hold a NUL
  // at once): they are refused before the rest of a file of any size is read.
  TCollectionTextScan scan;
  QByteArray block(static_cast<qsizetype>(qMin<qint64>(size, kCollectionStartBytes)), Qt::Uninitialized);
  qint64 got = file.read(block.data(), block.size());
  if (got < 0) return QStringLiteral("Could not read \"%1\": %2").arg(fileName, file.errorString());
  scan.Feed(QByteArrayView(block.constData(), got));
  if (scan.Refused()) return notCollection;
  if (got < size) {
    // Mapped rather than read: a large collection is scanned without a copy in memory; where it
    // cannot be mapped, it is read a block at a time.
    if (const uchar* data = file.map(got, size - got)) {
      scan.Feed(QByteArrayView(data, size - got));
      file.unmap(const_cast<uchar*>(data));
    } else {
      block.resize(1 << 20);
      while (!scan.Refused() && (got = file.read(block.data(), block.size())) > 0)
        scan.Feed(QByteArrayView(block.constData(), got));
      if (got < 0) return QStringLiteral("Could not read \"%1\": %2").arg(fileName, file.errorString());
    }
  }
  return scan.Collection() ? QString() : notCollection;
}
