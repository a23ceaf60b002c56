#include "shared/listfile.h"

#include "platform/errors.h"
#include "shared/filetext.h"
#include "shared/savefile.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TRawList {
  TListFileRead Result;
  QByteArray Data;
};

TListFileRead Failure(TListFileStatus status, const QString& message) { return {status, message}; }

TListFileRead Unreadable(const QString& fileName, int error) {
  return Failure(error == ENOENT ? TListFileStatus::Missing : TListFileStatus::Failed,
                 QStringLiteral("Could not read the list file \"%1\": %2")
                     .arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
}

TListFileRead NotRegular(const QString& fileName) {
  return Failure(TListFileStatus::Failed, QStringLiteral("\"%1\" is not a regular file.").arg(fileName));
}

TRawList ReadRaw(const QString& fileName) {
  TRawList raw;
  const QByteArray path = QFile::encodeName(fileName);
  struct stat st;
  if (::stat(path.constData(), &st) != 0) return {Unreadable(fileName, errno), {}};
  if (!S_ISREG(st.st_mode)) return {NotRegular(fileName), {}};
  // Non-blocking, so that a FIFO put in its place after the test cannot hang the open; fstat
  // then confirms what was opened.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {Unreadable(fileName, errno), {}};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd);
    return {S_ISREG(st.st_mode) ? Unreadable(fileName, error) : NotRegular(fileName), {}};
  }
  raw.Data.reserve(static_cast<qsizetype>(st.st_size));
  char block[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return {Unreadable(fileName, error), {}};
    }
    if (got == 0) break;
    raw.Data.append(block, got);
  }
  ::close(fd);
  return raw;
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Calls `take` with the bytes of each line, the ending left off. A line ends in CR LF, LF or a
// lone CR: lists come from every kind of editor.
template <typename Take>
void ForEachLine(const QByteArray& data, Take take) {
  const char* p = data.constData();
  const char* const end = p + data.size();
  if (data.startsWith(kByteOrderMark)) p += 3;
  while (p < end) {
    const char* lineEnd = p;
    while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r') ++lineEnd;
    take(QByteArrayView(p, lineEnd - p));
    p = lineEnd + 1;
    if (lineEnd + 1 < end && lineEnd[0] == '\r' && lineEnd[1] == '\n') ++p;
  }
}

}  // namespace

TListFileRead ReadListFile(const QString& fileName, QStringList& list) {
  const TRawList raw = ReadRaw(fileName);
  if (!raw.Result.Ok()) return raw.Result;
  ForEachLine(raw.Data, [&](QByteArrayView line) { list << DecodeFileText(line); });
  return raw.Result;
}

void SaveListFile(const QString& fileName, const QStringList& list) {
  // Lines of the old file that are not UTF-8, by the UTF-8 of their text.
  QHash<QByteArray, QByteArray> legacyLines;
  const TRawList old = ReadRaw(fileName);
  if (old.Result.Status == TListFileStatus::Failed) throw EInOutError(old.Result.Message);
  ForEachLine(old.Data, [&](QByteArrayView line) {
    const QByteArray text = LegacyBytesAsUtf8(line);
    if (!text.isNull()) legacyLines.insert(text, line.toByteArray());
  });

  QByteArray data;
  // A first item that begins with a byte-order mark would lose it on reading, where a mark at
  // the start of the file is skipped: a mark of the file's own goes first.
  if (!list.isEmpty() && list.first().startsWith(QChar(0xFEFF))) data += kByteOrderMark;
  for (const QString& item : list) {
    const QByteArray bytes = item.toUtf8();
    const auto legacy = legacyLines.constFind(bytes);
    data += legacy == legacyLines.cend() ? bytes : *legacy;
    data += "\r\n";
  }
  // A file that holds these bytes already is left alone: the lists are saved after every
  // section write-back, and a rewrite forces the disk each time.
  if (old.Result.Status == TListFileStatus::Read && old.Data == data) return;
  TSafeFileWriter file(fileName);
  file.Write(data);
  file.Commit();
}
