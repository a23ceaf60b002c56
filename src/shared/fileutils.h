#pragma once
// File routines.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

std::int64_t FileSizeOf(const QString& fileName);  // -1 when missing
// 32 lower-case hex digits; "" when the file is missing or not a regular file;
// raises EInOutError when it exists but cannot be read. The name is used as given: blanks and
// control characters at either end belong to it.
QString MD5OfFile(const QString& fileName);
// Told after each block how many bytes of how many are hashed; false stops the hashing.
using TReadProgress = std::function<bool(std::int64_t done, std::int64_t total)>;
// MD5OfFile that reports its progress: false, with `md5` empty, when `progress` stopped it.
// A file of several gigabytes can then show how far it is and be given up half-way.
bool MD5OfFileStoppable(const QString& fileName, QString& md5, const TReadProgress& progress);
bool FileInUse(const QString& fileName);
// 32 lower-case hex digits, as MD5OfFile gives them for a file holding these bytes.
QString MD5OfBytes(QByteArrayView bytes);

// A small regular file read whole through one descriptor, which stays open for further tests of
// the same file (FileInUse's) until Close or the end of the object.
class TWholeFile {
 public:
  TWholeFile() = default;
  ~TWholeFile() { Close(); }
  TWholeFile(const TWholeFile&) = delete;
  TWholeFile& operator=(const TWholeFile&) = delete;
  // False, holding nothing, for anything but a regular file of at most `limit` bytes read to its
  // end: a missing or unreadable file, a larger one, one that grew while read, a read error. The
  // caller then takes its usual way, which reports what is wrong.
  bool Read(const QString& fileName, std::int64_t limit);
  const QByteArray& Bytes() const { return FBytes; }
  int Descriptor() const { return FFd; }
  // The descriptor's lock tests of FileInUse.
  bool InUse() const;
  void Close();

 private:
  int FFd = -1;
  QByteArray FBytes;
};

bool RecycleFile(const QString& fileName, bool allowUndo, bool confirm);
void DeleteFolderSilently(const QString& folder);

// Copies `from` over `to` through a temporary file beside `to`, so `to` is replaced only by a
// whole copy, and gives the copy the modification time of `from`. Returns the reason of a
// failure, "" on success; on failure `to` is as it was. The copy keeps the permissions of
// `from`; with `ownerWritable` its owner may write it even when `from` is read-only, for a copy
// the program goes on writing (a collection saved under another name, an archive's copy).
QString CopyFileKeepingTime(const QString& from, const QString& to, bool ownerWritable = false);
