#include "shared/ziputils.h"

#include "platform/errors.h"
#include "shared/fileutils.h"
#include "shared/copyrange.h"
#include "shared/zipcentral.h"
#include "shared/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class T>
bool Insert(QSet<T>& set, const T& value) {
  const qsizetype before = set.size();
  set.insert(value);
  return set.size() != before;
}

[[noreturn]] void RaiseZipError(const QString& zipFile, const QString& what) {
  throw EInOutError(QStringLiteral("ZIP file \"%1\": %2").arg(zipFile, what));
}

QString ArchiveError(zip_t* archive) { return QString::fromLocal8Bit(zip_strerror(archive)); }

QString OpenError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

// The member name of a file: its path below the base folder, or, for a file outside it, its full
// path without the leading "/" (the ".." steps a relative form would need are never stored).
QString MemberName(const QDir& base, const QString& absoluteFile) {
  const QString relative = base.relativeFilePath(absoluteFile);
  if (!relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..") &&
      !QDir::isAbsolutePath(relative))
    return relative;
  QString name = absoluteFile;
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return name;
}

// An archive without members, which libzip would rather delete than write.
void WriteEmptyArchive(const QString& zipFile) {
  static constexpr char kEndOfCentralDirectory[22] = {'P', 'K', 5, 6};
  QSaveFile file(zipFile);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(kEndOfCentralDirectory, sizeof kEndOfCentralDirectory) != 22 || !file.commit())
    RaiseZipError(zipFile, file.errorString());
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive OpenArchive(const QString& zipFile, int flags) {
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(zipFile).constData(), flags, &code);
  if (!archive) RaiseZipError(zipFile, OpenError(code));
  return Archive(archive);
}

// The CRC-32 a ZIP member of the file's bytes would carry; nothing when it cannot be read.
std::optional<std::uint32_t> Crc32OfFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  uLong crc = crc32_z(0, nullptr, 0);
  QByteArray block(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 got = file.read(block.data(), block.size());
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(block.constData()), static_cast<z_size_t>(got));
  }
  return static_cast<std::uint32_t>(crc);
}

// A stored name as a path below the target folder, "\" read as a separator (archives from
// older versions use it). Empty when the name is absolute or steps out with "..".
QString SafeRelativeName(const char* stored) {
  QString name = QString::fromUtf8(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
      (name.size() >= 2 && name[1] == QLatin1Char(':')))
    return QString();
  for (const QString& part : name.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return QString();
  const QString clean = QDir::cleanPath(name);
  // "..x" is a name like any other; only a step up leaves the folder.
  if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(clean))
    return QString();
  return name;
}

bool IsLinkMember(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// True when some entry between the target folder (`prefix`, ending in "/") and `path` is a link;
// writing through it could land outside the target folder.
bool PassesThroughLink(const QString& prefix, const QString& path) {
  QString at = prefix;
  const QStringList parts = path.mid(prefix.size()).split(QLatin1Char('/'));
  for (const QString& part : parts) {
    at += part;
    struct stat st;
    if (::lstat(QFile::encodeName(at).constData(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) return true;
    at += QLatin1Char('/');
  }
  return false;
}

// Unpacks one member into `target`, refusing one whose data runs past or stops short of the
// size it declares: the size is what the space and ratio checks were made on.
void ExtractMember(zip_t* archive, zip_uint64_t index, const QString& zipFile, const QString& name,
                   zip_uint64_t declared, const QString& target) {
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, out.errorString()));
  zip_file_t* member = zip_fopen_index(archive, index, 0);
  if (!member) RaiseZipError(zipFile, ArchiveError(archive));
  std::vector<char> block(1 << 16);
  zip_uint64_t written = 0;
  QString error;
  for (;;) {
    const zip_int64_t got = zip_fread(member, block.data(), block.size());
    if (got < 0) {
      error = QString::fromLocal8Bit(zip_file_strerror(member));
      break;
    }
    if (got == 0) break;
    if (written + static_cast<zip_uint64_t>(got) > declared) {
      error = QStringLiteral("member \"%1\" holds more than the %2 bytes it declares").arg(name).arg(declared);
      break;
    }
    if (out.write(block.data(), got) != got) {
      error = QStringLiteral("%1: %2").arg(target, out.errorString());
      break;
    }
    written += static_cast<zip_uint64_t>(got);
  }
  zip_fclose(member);
  if (error.isEmpty() && written != declared)
    error = QStringLiteral("member \"%1\" holds less than the %2 bytes it declares").arg(name).arg(declared);
  if (error.isEmpty() && !out.flush()) error = QStringLiteral("%1: %2").arg(target, out.errorString());
  out.close();
  if (error.isEmpty() && out.error() != QFileDevice::NoError)
    error = QStringLiteral("%1: %2").arg(target, out.errorString());
  if (!error.isEmpty()) RaiseZipError(zipFile, error);
}

// Members that would unpack to more than this many times the archive's size are no collection:
// pictures and movies hardly compress, and even a collection file alone stays far below it.
constexpr zip_uint64_t kMaxRatio = 100;
// Below this much the ratio says nothing: a small collection file compresses well.
constexpr zip_uint64_t kRatioFloor = zip_uint64_t(1) << 20;

// What an archive holds, checked before anything is written.
struct TMemberPlan {
  QString Name;  // relative, "/"-separated
  bool Folder = false;
  zip_uint64_t Size = 0;
  // Where a stored member's bytes lie in the archive, when they can be copied out directly.
  std::optional<std::uint64_t> StoredAt;
  bool Stored = false;  // as libzip reads it: kept as it is, not encrypted
  std::uint32_t Crc = 0;
};

std::vector<TMemberPlan> PlanExtraction(zip_t* archive, const QString& zipFile, const QString& root) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<TMemberPlan> plan(static_cast<std::size_t>(count));
  QSet<QString> seen;
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* stored = zip_get_name(archive, index, 0);
    if (!stored) RaiseZipError(zipFile, ArchiveError(archive));
    const QString name = SafeRelativeName(stored);
    if (name.isEmpty())
      RaiseZipError(zipFile, QStringLiteral("member \"%1\" lies outside the target folder")
                                 .arg(QString::fromUtf8(stored)));
    if (IsLinkMember(archive, index))
      RaiseZipError(zipFile, QStringLiteral("member \"%1\" is a link").arg(name));
    TMemberPlan& member = plan[static_cast<std::size_t>(i)];
    member.Name = name;
    member.Folder = name.endsWith(QLatin1Char('/'));
    if (member.Folder) continue;
    // Two members of one name would overwrite each other; which one wins is anybody's guess.
    if (!Insert(seen, QDir::cleanPath(name)))
      RaiseZipError(zipFile, QStringLiteral("member \"%1\" occurs more than once").arg(name));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
      RaiseZipError(zipFile, ArchiveError(archive));
    member.Size = stat.size;
    member.Crc = stat.crc;
    constexpr zip_uint64_t kPlain = ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    member.Stored = (stat.valid & kPlain) == kPlain && stat.comp_method == ZIP_CM_STORE &&
                    stat.encryption_method == ZIP_EM_NONE && stat.comp_size == stat.size;
    if (total + stat.size < total) RaiseZipError(zipFile, QStringLiteral("its members are too large"));
    total += stat.size;
  }
  const zip_uint64_t archiveSize = static_cast<zip_uint64_t>(std::max<qint64>(QFileInfo(zipFile).size(), 1));
  if (total > kRatioFloor && total / kMaxRatio > archiveSize)
    RaiseZipError(zipFile, QStringLiteral("it would unpack to %1 bytes, more than %2 times its own size")
                               .arg(total).arg(kMaxRatio));
  const QStorageInfo storage(root);
  if (storage.isValid() && storage.bytesAvailable() >= 0 &&
      total > static_cast<zip_uint64_t>(storage.bytesAvailable()))
    RaiseZipError(zipFile, QStringLiteral("%1: No space left on device (%2 bytes needed, %3 free)")
                               .arg(root).arg(total).arg(storage.bytesAvailable()));
  return plan;
}

// Copies a stored member's bytes straight out of the archive, checking them against its CRC.
void ExtractStored(int archiveFd, const TMemberPlan& member, const QString& zipFile, const QString& target) {
  const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
  TCopiedRange copied;
  try {
    copied = CopyRange(archiveFd, static_cast<off_t>(*member.StoredAt), out, 0, static_cast<std::int64_t>(member.Size), target);
  } catch (...) {
    ::close(out);
    throw;
  }
  if (::close(out) != 0)
    RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
  if (static_cast<zip_uint64_t>(copied.Bytes) != member.Size)
    RaiseZipError(zipFile, QStringLiteral("member \"%1\" holds less than the %2 bytes it declares").arg(member.Name).arg(member.Size));
  if (copied.Crc != member.Crc)
    RaiseZipError(zipFile, QStringLiteral("member \"%1\" is damaged (its CRC does not match)").arg(member.Name));
}

// Finds the members whose bytes can be copied out as they lie: stored, not encrypted, and
// described alike by libzip and by the central directory read here.
void LocateStoredMembers(zip_t* archive, int fd, std::vector<TMemberPlan>& plan) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return;
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  const auto central = ReadCentralDirectory(fd, fileSize);
  if (!central || central->size() != plan.size()) return;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    TMemberPlan& member = plan[i];
    const TCentralEntry& entry = (*central)[i];
    if (!member.Stored || member.Folder) continue;
    const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    if (!raw || entry.Name != QByteArray(raw) || entry.Method != ZIP_CM_STORE || (entry.Flags & 1) != 0 ||
        entry.Size != member.Size || entry.Compressed != member.Size || entry.Crc != member.Crc)
      continue;
    member.StoredAt = MemberDataOffset(fd, fileSize, entry);
  }
}

// Moves one unpacked file over its place in the target folder (a file there is replaced).
void MoveIntoPlace(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    throw EInOutError(QStringLiteral("Cannot move \"%1\" into place: %2")
                          .arg(to, QString::fromLocal8Bit(std::strerror(errno))));
}

// Formats that compress no further: storing them saves the time without costing space.
bool CompressedAlready(const QString& file) {
  static const QSet<QString> kStored = {
      "jpg", "jpeg", "jpe", "jfif", "png", "gif", "webp", "avif", "heic", "heif", "jxl",
      "zip", "gz", "bz2", "xz", "7z", "rar", "mp3", "ogg", "m4a", "aac", "flac", "mp4",
      "m4v", "mkv", "webm", "avi", "mov", "wmv", "flv", "mpg", "mpeg", "3gp", "ts"};
  return kStored.contains(QFileInfo(file).suffix().toLower());
}

}  // namespace

void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files) {
  ZipFiles(zipFile, baseFolder, files, true);
}

void ZipFiles(const QString& zipFile, const QString& baseFolder, const QStringList& files, bool compress) {
  // Names are formed from the paths as given: the current folder the system reports has its
  // links resolved, which would put every file of a linked base folder "outside" it.
  const QString basePath = QDir::cleanPath(QDir(baseFolder).absolutePath());
  QDir::setCurrent(basePath);
  const QDir base(basePath);
  const QString archivePath = base.absoluteFilePath(zipFile);
  // libzip writes into a temporary file beside the archive and renames it at close, so an
  // existing archive is replaced only by a complete one.
  Archive archive = OpenArchive(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
  for (const QString& file : files) {
    QCoreApplication::processEvents();
    const QString absolute = QDir::cleanPath(base.absoluteFilePath(file));
    // In use covers a missing file, a folder and anything else that is not a regular file too.
    if (FileInUse(absolute)) continue;
    const QByteArray name = MemberName(base, absolute).toUtf8();
    if (zip_name_locate(archive.get(), name.constData(), 0) >= 0) continue;
    zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(absolute).constData(), 0, -1);
    if (!source) RaiseZipError(archivePath, ArchiveError(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      RaiseZipError(archivePath, ArchiveError(archive.get()));
    }
    // libzip's default is the slowest deflate level; the fastest one costs a tenth more space
    // and takes a fraction of the time.
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? 1 : 0) != 0)
      RaiseZipError(archivePath, ArchiveError(archive.get()));
  }
  if (zip_get_num_entries(archive.get(), 0) == 0) {
    archive.reset();
    WriteEmptyArchive(archivePath);
    return;
  }
  if (zip_close(archive.get()) != 0) RaiseZipError(archivePath, ArchiveError(archive.get()));
  archive.release();
}

bool RemoveZipLeftovers(const QString& zipFile) {
  // Both libzip and QSaveFile write into the archive's name followed by a dot and six random
  // letters or digits, and rename that over the archive when it is complete.
  const QFileInfo archive(zipFile);
  const QString prefix = archive.fileName() + QLatin1Char('.');
  const QDir folder(archive.absolutePath());
  bool removed = false;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString name = entry.fileName();
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) continue;
    bool random = true;
    for (const QChar c : QStringView(name).mid(prefix.size()))
      random = random && c.unicode() < 128 && c.isLetterOrNumber();
    if (random && entry.isFile() && !entry.isSymLink() && QFile::remove(entry.absoluteFilePath()))
      removed = true;
  }
  return removed;
}

bool ZipHoldsExactly(const QString& zipFile, const QString& baseFolder, const QString& file) {
  const QDir base(QDir::cleanPath(QDir(baseFolder).absolutePath()));
  const QString absolute = QDir::cleanPath(base.absoluteFilePath(file));
  const QString archivePath = base.absoluteFilePath(zipFile);
  const QFileInfo info(absolute);
  if (!info.isFile() || !QFileInfo(archivePath).isFile()) return false;
  int code = 0;
  const Archive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
  if (!archive || zip_get_num_entries(archive.get(), 0) != 1) return false;
  zip_stat_t stat;
  zip_stat_init(&stat);
  constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_CRC;
  if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) return false;
  // The archive keeps the time in local two-second steps, rounded down.
  const qint64 late = info.lastModified().toSecsSinceEpoch() - static_cast<qint64>(stat.mtime);
  if (QString::fromUtf8(stat.name) != MemberName(base, absolute) ||
      stat.size != static_cast<zip_uint64_t>(info.size()) || late < 0 || late > 1)
    return false;
  return Crc32OfFile(absolute) == stat.crc;
}

void UnzipToFolder(const QString& zipFile, const QString& folder) {
  if (!QFileInfo::exists(zipFile)) return;
  if (!QDir().mkpath(folder))
    throw EInOutError(QStringLiteral("Cannot create folder \"%1\"").arg(folder));
  const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
  Archive archive = OpenArchive(zipFile, ZIP_RDONLY);

  // Every member is checked before anything is written, so a hostile archive leaves no trace.
  std::vector<TMemberPlan> plan = PlanExtraction(archive.get(), zipFile, root);
  const int archiveFd = ::open(QFile::encodeName(zipFile).constData(), O_RDONLY | O_CLOEXEC);
  if (archiveFd < 0) RaiseZipError(zipFile, QString::fromLocal8Bit(std::strerror(errno)));
  struct TCloseFd {
    int fd;
    ~TCloseFd() { ::close(fd); }
  } closeArchive{archiveFd};
  LocateStoredMembers(archive.get(), archiveFd, plan);

  // Unpacked inside the target folder, so that moving into place is a rename on one device.
  QTemporaryDir staging(prefix + QStringLiteral(".extract-XXXXXX"));
  if (!staging.isValid())
    throw EInOutError(QStringLiteral("Cannot create a folder in \"%1\": %2").arg(root, staging.errorString()));
  const QString stage = staging.path() + QLatin1Char('/');
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const TMemberPlan& member = plan[i];
    const QString target = QDir::cleanPath(stage + member.Name);
    if (!target.startsWith(stage)) continue;  // the target folder itself
    const QString parent = member.Folder ? target : QFileInfo(target).path();
    if (!QDir().mkpath(parent))
      throw EInOutError(QStringLiteral("Cannot create folder \"%1\"").arg(parent));
    if (member.StoredAt)
      ExtractStored(archiveFd, member, zipFile, target);
    else if (!member.Folder)
      ExtractMember(archive.get(), static_cast<zip_uint64_t>(i), zipFile, member.Name, member.Size, target);
  }

  for (const TMemberPlan& member : plan) {
    const QString target = QDir::cleanPath(prefix + member.Name);
    if (target == root && member.Folder) continue;
    if (!target.startsWith(prefix) || PassesThroughLink(prefix, target))
      RaiseZipError(zipFile, QStringLiteral("member \"%1\" lies outside the target folder").arg(member.Name));
    const QString parent = member.Folder ? target : QFileInfo(target).path();
    if (!QDir().mkpath(parent))
      throw EInOutError(QStringLiteral("Cannot create folder \"%1\"").arg(parent));
    if (!member.Folder) MoveIntoPlace(QDir::cleanPath(stage + member.Name), target);
  }
}

QStringList ZipMemberNames(const QString& zipFile) {
  Archive archive = OpenArchive(zipFile, ZIP_RDONLY);
  QStringList names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* stored = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!stored) RaiseZipError(zipFile, ArchiveError(archive.get()));
    names << QString::fromUtf8(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
  }
  return names;
}

bool ZipMembers(const QString& zipFile, const QList<TZipMember>& members, const TZipProgress& progress) {
  const QString archivePath = QFileInfo(zipFile).absoluteFilePath();
  QSet<QString> names;
  for (const TZipMember& member : members) {
    if (member.Name.isEmpty() || SafeRelativeName(member.Name.toUtf8().constData()) != member.Name ||
        QDir::cleanPath(member.Name) != member.Name || member.Name.contains(QLatin1Char('\\')))
      RaiseZipError(archivePath, QStringLiteral("\"%1\" is no member name").arg(member.Name));
    if (!Insert(names, member.Name.toLower()))
      RaiseZipError(archivePath, QStringLiteral("member \"%1\" occurs more than once").arg(member.Name));
  }
  if (members.isEmpty()) {
    WriteEmptyArchive(archivePath);
    return true;
  }
  // The sizes only weigh the progress; the writer takes each file as it finds it.
  std::vector<qint64> sizes;
  qint64 total = 0;
  for (const TZipMember& member : members) total += sizes.emplace_back(std::max<qint64>(0, QFileInfo(member.Source).size()));
  TZipWriter writer(archivePath);
  qint64 done = 0;
  for (qsizetype i = 0; i < members.size(); ++i) {
    const TZipMember& member = members[i];
    const TCopyProgress step = [&](std::int64_t bytes) {
      return progress(total > 0 ? std::min(1.0, double(done + bytes) / double(total)) : 1.0);
    };
    if (!writer.Add(member.Source, member.Name, CompressedAlready(member.Source), progress ? step : TCopyProgress()))
      return false;  // the writer removes its temporary file
    done += sizes[static_cast<std::size_t>(i)];
    if (progress && !progress(total > 0 ? double(done) / double(total) : 1.0)) return false;
  }
  writer.Commit();
  return true;
}
