/*
 * Writes a ZIP archive into a locked temporary file and renames it over the target at the end.
 * Each Add writes a local header with provisional fields, then the member's data, then goes back
 * to fill in the CRC and sizes, and records the member for the directory. Commit turns those
 * records into the central directory and end records. FOffset is the end of the last finished
 * member and must agree with the file position, because headers, deflated data and the directory
 * are written sequentially. An Add that fails or is abandoned breaks that agreement, so the writer
 * can then only be destroyed.
 */
#include "shared/zipwriter.h"
#include "shared/zipformat.h"
#include "shared/zipnames.h"

#include "platform/errors.h"
#include "shared/crc32.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace zipformat;

constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kUtf8Flag = 0x0800;
constexpr std::uint16_t kStore = 0, kDeflate = 8;
// A deflated member this large may grow past 4 GiB when its data does not compress, so its
// local header makes room for 64-bit sizes from the start.
constexpr std::uint64_t kDeflateZip64From = 0xff000000;
// The fixed part before the name: a signature of 4 bytes, five 16-bit fields, three 32-bit fields
// and two 16-bit lengths, so 4 + 10 + 12 + 4 = 30.
constexpr std::size_t kLocalHeaderSize = 30;

// Little-endian fields, appended.
class TBytes {
 public:
  TBytes& U16(std::uint64_t v) { return Put(v, 2); }
  TBytes& U32(std::uint64_t v) { return Put(v, 4); }
  TBytes& U64(std::uint64_t v) { return Put(v, 8); }
  TBytes& Raw(const QByteArray& bytes) {
    FData.append(bytes);
    return *this;
  }
  const QByteArray& Data() const { return FData; }

 private:
  // Writes the low byte first, so 0x0800 at width 2 becomes 00 08. Bits above the width are
  // dropped silently, so callers must cap larger values themselves.
  TBytes& Put(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) FData.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return *this;
  }
  QByteArray FData;
};

// The DOS date and time ZIP readers show, in local time; earlier than 1980 becomes 1980.
void DosTime(std::time_t when, std::uint16_t& time, std::uint16_t& date) {
  // tm_year counts from 1900, so 80 is 1980, and the fallback date 33 is 1 January 1980. Seconds
  // are halved to fit five bits: 13:45:30 gives 26624 + 1440 + 15 = 28079.
  std::tm local{};
  localtime_r(&when, &local);
  if (local.tm_year < 80) {
    time = 0;
    date = (1 << 5) | 1;
    return;
  }
  time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  date = static_cast<std::uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

bool IsAscii(const QByteArray& bytes) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative and pass the
  // comparison as ASCII.
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Closes the source on every way out of Add, including exceptions and an abandoned copy.
struct TSourceFile {
  int Fd = -1;
  ~TSourceFile() {
    if (Fd >= 0) ::close(Fd);
  }
};

// The mask can only be read by setting it, so it is put back at once. mkostemp makes files private
// to their owner; Commit uses this mode to give the archive ordinary permissions, 0644 under a
// mask of 022.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

TZipWriter::TZipWriter(const QString& zipFile) : FTarget(QFileInfo(zipFile).absoluteFilePath()) {
  for (;;) {
    QByteArray pattern = QFile::encodeName(FTarget + QStringLiteral(".XXXXXX"));
    FFile = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (FFile < 0) RaiseSystemError(FTarget);
    // mkostemp has replaced the X's in the pattern with the name it chose.
    FTemp = QFile::decodeName(pattern);
    // Until the lock is taken, a writer of another program sharing the folder may take the new
    // file for a leftover and remove it; the lock waits for that to end, and then the file is
    // made anew.
    int locked;
    do locked = ::flock(FFile, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // A disk that keeps no locks cannot have a leftover taken for ours either: cleaners only
    // remove what they could lock.
    const bool lockless = locked != 0 && (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL);
    struct stat st;
    if ((locked != 0 && !lockless) || ::fstat(FFile, &st) != 0) {
      // The destructor does not run when a constructor throws, so the file is removed and closed
      // here. errno is kept aside because those calls may overwrite it before the error is raised.
      const int error = errno;
      ::unlink(pattern.constData());
      ::close(FFile);
      FFile = -1;
      errno = error;
      RaiseSystemError(FTemp);
    }
    // A link count of zero means the name was removed before the lock was obtained; the loop then
    // starts again with a new file.
    if (st.st_nlink > 0) return;
    ::close(FFile);
  }
}

TZipWriter::~TZipWriter() {
  if (FFile >= 0) {
    // Removed while still locked, so that nobody else ever removes it.
    ::unlink(QFile::encodeName(FTemp).constData());
    ::close(FFile);
  }
}

bool TZipWriter::Add(const QString& source, const QString& name, bool store, const TCopyProgress& progress) {
  TSourceFile file;
  file.Fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (file.Fd < 0 || ::fstat(file.Fd, &st) != 0) RaiseSystemError(source);
  if (!S_ISREG(st.st_mode)) throw EInOutError(QStringLiteral("%1: not a regular file").arg(source));
  // This size holds for the whole member: bytes appended to the source later are not read, and a
  // source that shrinks raises an error.
  const auto size = static_cast<std::uint64_t>(st.st_size);

  TMember member;
  member.Name = name.toUtf8();
  // The header keeps the name's length in 16 bits: a longer one would make the archive unreadable.
  if (member.Name.size() > kMaxMemberNameBytes)
    throw EInOutError(QStringLiteral("%1: the member name \"%2\" is longer than a ZIP archive can hold")
                          .arg(FTarget, ShownMemberName(name)));
  member.Method = store ? kStore : kDeflate;
  member.Flags = IsAscii(member.Name) ? 0 : kUtf8Flag;
  member.Offset = FOffset;
  member.Size = size;
  DosTime(st.st_mtime, member.Time, member.Date);
  // Decided before any data is written, since the header cannot grow afterwards. A stored member's
  // final size is known already; a deflated one's is not, hence its lower threshold.
  const bool zip64 = size >= (store ? kMax32 : kDeflateZip64From);
  member.Version = zip64 ? 45 : 20;

  TBytes header;
  // The CRC is written as zero for now and sits at offset 14, after the signature and five 16-bit
  // fields.
  header.U32(kLocalSignature).U16(member.Version).U16(member.Flags).U16(member.Method)
      .U16(member.Time).U16(member.Date).U32(0);
  if (zip64)
    header.U32(kMax32).U32(kMax32);
  else
    header.U32(store ? size : 0).U32(store ? size : 0);
  // The extra field takes 20 bytes: 2 for its id, 2 for its length and two 64-bit sizes.
  header.U16(static_cast<std::uint64_t>(member.Name.size())).U16(zip64 ? 20 : 0).Raw(member.Name);
  if (zip64) header.U16(kZip64Extra).U16(16).U64(size).U64(store ? size : 0);
  const QByteArray& bytes = header.Data();
  WriteAll(FFile, bytes.constData(), static_cast<std::size_t>(bytes.size()), FTemp);
  const std::uint64_t dataStart = FOffset + static_cast<std::uint64_t>(bytes.size());

  if (store) {
    const TCopiedRange copied = CopyRange(file.Fd, 0, FFile, static_cast<off_t>(dataStart),
                                          static_cast<std::int64_t>(size), source, progress, FTarget);
    if (copied.Abandoned) return false;
    if (static_cast<std::uint64_t>(copied.Bytes) != size)
      throw EInOutError(QStringLiteral("%1: the file became shorter while it was read").arg(source));
    member.Crc = copied.Crc;
    member.Compressed = size;
    // The copy was given explicit offsets, so the position is set behind the data here for
    // whatever is written next.
    if (::lseek(FFile, static_cast<off_t>(dataStart + size), SEEK_SET) < 0) RaiseSystemError(FTemp);
  } else if (!Deflate(file.Fd, static_cast<std::int64_t>(size), member, source, progress)) {
    return false;
  }
  // Only 32-bit size fields were reserved in this case, and kMax32 itself is excluded because it
  // marks a size kept in the ZIP64 field.
  if (!zip64 && member.Compressed >= kMax32)
    throw EInOutError(QStringLiteral("%1: its compressed form grew past 4 GiB").arg(source));

  // The CRC and, for a deflated member, its sizes are known only now.
  TBytes patch;
  // A stored member needs only its CRC. For a deflated one without ZIP64, the 12 bytes cover CRC,
  // compressed size and original size in header order.
  patch.U32(member.Crc);
  if (!store && !zip64) patch.U32(member.Compressed).U32(member.Size);
  WriteAllAt(FFile, patch.Data().constData(), static_cast<std::size_t>(patch.Data().size()),
             static_cast<off_t>(member.Offset + 14), FTemp);
  if (!store && zip64) {
    // The ZIP64 field holds the original size first, the reverse of the 32-bit fields. The 4 bytes
    // skipped are its id and length.
    TBytes sizes;
    sizes.U64(member.Size).U64(member.Compressed);
    WriteAllAt(FFile, sizes.Data().constData(), 16,
               static_cast<off_t>(member.Offset + kLocalHeaderSize + member.Name.size() + 4), FTemp);
  }
  // Advanced only once the member is complete, so the directory never lists an unfinished one.
  FOffset = dataStart + member.Compressed;
  FMembers.push_back(std::move(member));
  return true;
}

bool TZipWriter::Deflate(int source, std::int64_t size, TMember& member, const QString& what,
                         const TCopyProgress& progress) {
  z_stream stream{};
  // Negative window bits give a raw deflate stream without zlib's own header and checksum, as ZIP
  // requires. Level 1 favours speed over size.
  if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EInOutError(QStringLiteral("%1: cannot start compressing").arg(what));
  // Frees zlib's state on every exit; it is declared after the initialisation has succeeded.
  struct TEnd {
    z_stream& s;
    ~TEnd() { deflateEnd(&s); }
  } end{stream};
  constexpr std::size_t kBlock = 1 << 20;
  std::vector<unsigned char> in(kBlock), out(kBlock);
  std::uint32_t crc = Crc32(0, nullptr, 0);
  std::int64_t read = 0;
  std::uint64_t written = 0;
  for (;;) {
    // Zero only for an empty source, which then goes straight to Z_FINISH and still yields a
    // valid, empty deflate stream.
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(kBlock, size - read));
    ssize_t got = 0;
    if (want > 0) {
      do got = ::read(source, in.data(), want);
      while (got < 0 && errno == EINTR);
      if (got < 0) RaiseSystemError(what);
    }
    crc = Crc32(crc, in.data(), static_cast<std::size_t>(got));
    read += got;
    // An early end of file also finishes the stream; the size check after the loop then raises the
    // error.
    const bool last = got == 0 || read == size;
    stream.next_in = in.data();
    stream.avail_in = static_cast<uInt>(got);
    // A completely filled output buffer may mean that more is pending, so deflate runs until it
    // leaves room. By then it has taken the whole input block, and the input buffer can be reused.
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      if (deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR)
        throw EInOutError(QStringLiteral("%1: compressing failed").arg(what));
      const std::size_t produced = out.size() - stream.avail_out;
      WriteAll(FFile, out.data(), produced, FTemp);
      written += produced;
    } while (stream.avail_out == 0);
    if (last) break;
    // Not called after the last block: with full reads, a 2.5 MiB file reports 1 MiB and 2 MiB.
    // Returning false leaves the header unpatched.
    if (progress && !progress(read)) return false;
  }
  if (read != size) throw EInOutError(QStringLiteral("%1: the file became shorter while it was read").arg(what));
  member.Crc = crc;
  member.Compressed = written;
  return true;
}

void TZipWriter::Commit() {
  TBytes central;
  // Each member is listed as a regular file with mode 0644; the source's own permissions are not
  // kept.
  for (const TMember& m : FMembers) {
    TBytes extra;
    // The extra field holds just the values whose 32-bit field is set to kMax32, in this fixed
    // order. A stored 5 GiB member at offset 0 needs both sizes but no offset: 16 bytes, or 20
    // with id and length.
    const bool bigSize = m.Size >= kMax32, bigCompressed = m.Compressed >= kMax32, bigOffset = m.Offset >= kMax32;
    if (bigSize) extra.U64(m.Size);
    if (bigCompressed) extra.U64(m.Compressed);
    if (bigOffset) extra.U64(m.Offset);
    const qsizetype extraSize = extra.Data().size();
    const bool zip64 = extraSize > 0;
    // Readers that check the local headers against the directory want no less here than there.
    central.U32(kCentralSignature).U16((3 << 8) | 45).U16(zip64 ? 45 : m.Version).U16(m.Flags).U16(m.Method)
        .U16(m.Time).U16(m.Date).U32(m.Crc)
        .U32(bigCompressed ? kMax32 : m.Compressed).U32(bigSize ? kMax32 : m.Size)
        .U16(static_cast<std::uint64_t>(m.Name.size())).U16(zip64 ? extraSize + 4 : 0).U16(0)
        .U16(0).U16(0).U32(std::uint64_t(S_IFREG | 0644) << 16).U32(bigOffset ? kMax32 : m.Offset)
        .Raw(m.Name);
    if (zip64) central.U16(kZip64Extra).U16(static_cast<std::uint64_t>(extraSize)).Raw(extra.Data());
  }
  const std::uint64_t centralOffset = FOffset, centralSize = static_cast<std::uint64_t>(central.Data().size());
  const std::uint64_t count = FMembers.size();
  TBytes end;
  if (count >= kMax16 || centralOffset >= kMax32 || centralSize >= kMax32) {
    // The ZIP64 end record directly follows the directory, and the locator points to it here. Its
    // length field, 44, leaves out the signature and the length field itself.
    const std::uint64_t end64 = centralOffset + centralSize;
    end.U32(kEnd64Signature).U64(44).U16((3 << 8) | 45).U16(45).U32(0).U32(0).U64(count).U64(count)
        .U64(centralSize).U64(centralOffset);
    end.U32(kEnd64LocatorSignature).U32(0).U64(end64).U32(1);
  }
  // Capped values send readers to the ZIP64 record. An archive without members consists of this
  // record alone.
  end.U32(kEndSignature).U16(0).U16(0).U16(std::min<std::uint64_t>(count, kMax16)).U16(std::min<std::uint64_t>(count, kMax16))
      .U32(std::min<std::uint64_t>(centralSize, kMax32)).U32(std::min<std::uint64_t>(centralOffset, kMax32)).U16(0);
  WriteAll(FFile, central.Data().constData(), static_cast<std::size_t>(centralSize), FTemp);
  WriteAll(FFile, end.Data().constData(), static_cast<std::size_t>(end.Data().size()), FTemp);
  // Renamed while still locked: a cleaner of another program never sees it unheld.
  if (::fchmod(FFile, CreationMode()) != 0 ||
      ::rename(QFile::encodeName(FTemp).constData(), QFile::encodeName(FTarget).constData()) != 0)
    RaiseSystemError(FTarget);  // the destructor removes the temporary file
  // Cleared before closing so that the destructor neither closes the descriptor again nor removes
  // anything. An error from close is raised after the rename, when the target has already been
  // replaced.
  const int file = FFile;
  FFile = -1;
  if (::close(file) != 0) RaiseSystemError(FTarget);
}

bool RemoveUnlessLocked(const QString& file) {
  const QByteArray path = QFile::encodeName(file);
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a named
  // pipe.
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // Between the open and the lock, the name may have been renamed away or given to a new file.
  // Comparing device and inode shows whether it still means the locked file.
  struct stat held, there;
  bool removed = false;
  // Only while holding the lock, and only the very file that was locked.
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.constData(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino)
    removed = ::unlink(path.constData()) == 0;
  ::close(fd);
  return removed;
}
