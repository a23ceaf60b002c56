#include "collection/collectionfilecheck.h"

#include <QFile>

#include <cstring>

bool ReadsAsCollectionText(QByteArrayView text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (text.empty() || std::memchr(p, '\0', text.size()) != nullptr) return false;
  if (text.startsWith("\xEF\xBB\xBF")) p += 3;
  // A line ends at its first CR or LF, as the INI engine reads it.
  while (p < end) {
    const char* lineEnd = p;
    while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
    if (lineEnd - p >= 2 && *p == '[' && lineEnd[-1] == ']') return true;
    p = lineEnd + 1;
  }
  return false;
}

QString CollectionFileProblem(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("Could not read \"%1\": %2").arg(fileName, file.errorString());
  // An empty file is an empty collection (one made by hand, or by another tool, to be filled
  // here); only bytes that are not collection text are refused.
  if (file.size() == 0) return QString();
  // Mapped rather than read: a large collection is scanned without a second copy in memory.
  bool readable = true;
  bool collection = false;
  {
    if (const uchar* data = file.map(0, file.size())) {
      collection = ReadsAsCollectionText(QByteArrayView(data, file.size()));
      file.unmap(const_cast<uchar*>(data));
    } else {
      const QByteArray text = file.readAll();
      readable = file.error() == QFileDevice::NoError;
      collection = ReadsAsCollectionText(text);
    }
  }
  if (!readable) return QStringLiteral("Could not read \"%1\": %2").arg(fileName, file.errorString());
  if (collection) return QString();
  return QStringLiteral("\"%1\" is not a collection file; it was not opened and was left as it is.").arg(fileName);
}
