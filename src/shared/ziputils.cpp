// Writing archives: every writer here goes through TZipWriter, which holds its temporary file
// locked until the archive has taken its place.
#include "shared/ziputils.h"

#include "shared/fileutils.h"
#include "shared/ziparchive.h"
#include "shared/zipnames.h"
#include "shared/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The member name ZipFiles gives a file: its path below the base folder, or its file name when
// it lies elsewhere (".." steps would climb out of the folder the archive is unpacked into);
// every part made safe.
QString MemberName(const QDir& base, const QString& absoluteFile) {
  const QString relative = base.relativeFilePath(absoluteFile);
  if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") || QDir::isAbsolutePath(relative))
    return SafeMemberName(QFileInfo(absoluteFile).fileName());
  QStringList parts = relative.split(QLatin1Char('/'));
  for (QString& part : parts) part = SafeMemberName(part);
  return parts.join(QLatin1Char('/'));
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
  // Written beside the archive and renamed over it at the end, so an existing archive is
  // replaced only by a complete one.
  TZipWriter writer(base.absoluteFilePath(zipFile));
  QSet<QString> added;
  TMemberNames names;
  for (const QString& file : files) {
    QCoreApplication::processEvents();
    const QString absolute = QDir::cleanPath(base.absoluteFilePath(file));
    // In use covers a missing file, a folder and anything else that is not a regular file too.
    if (added.contains(absolute) || FileInUse(absolute)) continue;
    added.insert(absolute);
    // Two files of one name from different folders both go in, the later one numbered.
    const QString name = MemberName(base, absolute);
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = name.left(slash + 1);
    writer.Add(absolute, folder + names.Take(folder, name.mid(slash + 1), true), !compress);
  }
  writer.Commit();
}

bool RemoveZipLeftovers(const QString& zipFile) {
  // Our writers write into the archive's name followed by a dot and six random letters or
  // digits; so did libzip, which wrote the archives of older versions.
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
    // One that a running writer holds, in this program or another sharing the folder, is its
    // archive in the making.
    if (random && RemoveUnlessLocked(entry.absoluteFilePath())) removed = true;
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
  const TArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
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

bool ZipMembers(const QString& zipFile, const QList<TZipMember>& members, const TZipProgress& progress) {
  const QString archivePath = QFileInfo(zipFile).absoluteFilePath();
  QSet<QString> names;
  for (const TZipMember& member : members) {
    if (!IsWritableMemberName(member.Name))
      RaiseZipError(archivePath, QStringLiteral("\"%1\" is no member name").arg(ShownMemberName(member.Name)));
    const qsizetype before = names.size();
    names.insert(member.Name.toLower());
    if (names.size() == before)
      RaiseZipError(archivePath, QStringLiteral("member \"%1\" occurs more than once").arg(member.Name));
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
