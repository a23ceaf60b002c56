// Unpacking an archive: everything it holds is checked and unpacked aside before the target
// folder changes at all, and then moved in as one step.
#include "shared/ziputils.h"

#include "shared/copyrange.h"
#include "shared/ziparchive.h"
#include "shared/zipcentral.h"
#include "shared/zipnames.h"
#include "shared/zipplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool IsLinkMember(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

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

// Unpacks one member into `target`, refusing one whose data runs past or stops short of the
// size it declares: the size is what the space check was made on.
void ExtractMember(zip_t* archive, zip_uint64_t index, const QString& zipFile, const TMemberPlan& member,
                   const QString& target) {
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, out.errorString()));
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) RaiseZipError(zipFile, ArchiveError(archive));
  std::vector<char> block(1 << 16);
  zip_uint64_t written = 0;
  QString error;
  for (;;) {
    const zip_int64_t got = zip_fread(file, block.data(), block.size());
    if (got < 0) {
      error = QString::fromLocal8Bit(zip_file_strerror(file));
      break;
    }
    if (got == 0) break;
    if (written + static_cast<zip_uint64_t>(got) > member.Size) {
      error = QStringLiteral("member \"%1\" holds more than the %2 bytes it declares").arg(member.Name).arg(member.Size);
      break;
    }
    if (out.write(block.data(), got) != got) {
      error = QStringLiteral("%1: %2").arg(target, out.errorString());
      break;
    }
    written += static_cast<zip_uint64_t>(got);
  }
  zip_fclose(file);
  if (error.isEmpty() && written != member.Size)
    error = QStringLiteral("member \"%1\" holds less than the %2 bytes it declares").arg(member.Name).arg(member.Size);
  if (error.isEmpty() && !out.flush()) error = QStringLiteral("%1: %2").arg(target, out.errorString());
  out.close();
  if (error.isEmpty() && out.error() != QFileDevice::NoError)
    error = QStringLiteral("%1: %2").arg(target, out.errorString());
  if (!error.isEmpty()) RaiseZipError(zipFile, error);
}

// The members with their declared sizes. The archive was opened with libzip's consistency
// check, so the sizes of each local header agree with its directory entry. Refused: a name that
// leaves the target folder, a link, two members of one name, more than `root` has room for.
std::vector<TMemberPlan> PlanExtraction(zip_t* archive, const QString& zipFile, const QString& root) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<TMemberPlan> plan(static_cast<std::size_t>(count));
  QSet<QString> seen;
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* stored = zip_get_name(archive, index, 0);
    if (!stored) RaiseZipError(zipFile, ArchiveError(archive));
    const QString name = MemberPlace(QString::fromUtf8(stored));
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
    const qsizetype before = seen.size();
    seen.insert(QDir::cleanPath(name));
    if (seen.size() == before)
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
  if (out < 0) RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, SystemText()));
  TCopiedRange copied;
  try {
    copied = CopyRange(archiveFd, static_cast<off_t>(*member.StoredAt), out, 0, static_cast<std::int64_t>(member.Size), target);
  } catch (...) {
    ::close(out);
    throw;
  }
  if (::close(out) != 0) RaiseZipError(zipFile, QStringLiteral("%1: %2").arg(target, SystemText()));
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

}  // namespace

void UnzipToFolder(const QString& zipFile, const QString& folder) {
  if (!QFileInfo::exists(zipFile)) return;
  if (!QDir().mkpath(folder))
    throw EInOutError(QStringLiteral("Cannot create folder \"%1\"").arg(folder));
  const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
  // The consistency check holds every local header to its directory entry: the sizes the
  // extraction is bounded by are the ones the data is really stored under.
  TArchive archive = OpenArchive(zipFile, ZIP_RDONLY | ZIP_CHECKCONS);

  // Every member is checked before anything is written, so a hostile archive leaves no trace.
  std::vector<TMemberPlan> plan = PlanExtraction(archive.get(), zipFile, root);
  TPlacement placement(prefix);
  const auto targetOf = [&prefix](const TMemberPlan& member) { return QDir::cleanPath(prefix + member.Name); };
  for (const TMemberPlan& member : plan) {
    const QString target = targetOf(member);
    if (target + QLatin1Char('/') != prefix) placement.Check(member.Name, target, member.Folder);
  }

  const int archiveFd = ::open(QFile::encodeName(zipFile).constData(), O_RDONLY | O_CLOEXEC);
  if (archiveFd < 0) RaiseZipError(zipFile, SystemText());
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
      ExtractMember(archive.get(), static_cast<zip_uint64_t>(i), zipFile, member, target);
  }

  // A move that fails half-way puts back everything moved before it. Whatever changed in the
  // target while the archive was unpacked is looked at anew.
  placement.ForgetFolders();
  for (const TMemberPlan& member : plan) {
    const QString target = targetOf(member);
    if (target + QLatin1Char('/') == prefix) continue;
    if (member.Folder) {
      placement.MakeFolder(member.Name, target);
      continue;
    }
    placement.MakeFolder(member.Name, QFileInfo(target).path());
    placement.PlaceFile(member.Name, QDir::cleanPath(stage + member.Name), target);
  }
  placement.Commit();
}

QStringList ZipMemberNames(const QString& zipFile) {
  TArchive archive = OpenArchive(zipFile, ZIP_RDONLY);
  QStringList names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* stored = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!stored) RaiseZipError(zipFile, ArchiveError(archive.get()));
    names << QString::fromUtf8(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
  }
  return names;
}
