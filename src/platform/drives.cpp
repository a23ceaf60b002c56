/*
 * Lists mounted volumes as drives, each with a wording for its kind. MountedDrives walks the
 * volumes Qt reports, asks DeviceIsRemovable about the device behind each candidate, and lets
 * ClassifyVolume decide from that and the file-system type. Kinds come from fixed lists of type
 * names, so a type in none of them counts as a local disk.
 */
#include "platform/drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStorageInfo>

#include <algorithm>

namespace platform {

namespace {

const char* const kPseudo[] = {
    "proc",       "sysfs",      "devtmpfs",    "devpts",     "cgroup",      "cgroup2",
    "securityfs", "pstore",     "debugfs",     "tracefs",    "configfs",    "fusectl",
    "mqueue",     "hugetlbfs",  "bpf",         "binfmt_misc", "autofs",     "efivarfs",
    "rpc_pipefs", "nsfs",       "selinuxfs",   "squashfs",   "rootfs",      "nfsd",
    "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
const char* const kNetwork[] = {
    "nfs",     "nfs4",     "cifs",  "smb3",     "smbfs",         "sshfs", "fuse.sshfs",
    "9p",      "afs",      "ceph",  "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2",
    "ncpfs",   "coda",     "fuse.rclone", "fuse.s3fs", "lustre", "gfs2", "ocfs2"};
const char* const kCdRom[] = {"iso9660", "udf"};
const char* const kRam[] = {"tmpfs", "ramfs"};

// Taking the array by reference lets N be deduced, so the lists need no separate length. Names
// must match in full and are listed in lower case, as ClassifyVolume lowers the type first.
template <std::size_t N>
bool In(const QByteArray& type, const char* const (&list)[N]) {
  return std::any_of(std::begin(list), std::end(list),
                     [&](const char* t) { return type == QByteArray(t); });
}

// The sysfs "removable" flag of the block device behind a volume (its own, or its disk's for
// a partition).
bool DeviceIsRemovable(const QByteArray& device) {
  // Sources such as "tmpfs" or "host:/share" have no block device to ask about.
  if (!device.startsWith("/dev/")) return false;
  // Follows links to the real node, because sysfs lists devices by kernel name: a /dev/mapper
  // entry may resolve to dm-0. The result is empty when the node does not exist.
  const QString name = QFileInfo(QFile::decodeName(device)).canonicalFilePath().section('/', -1);
  if (name.isEmpty()) return false;
  const QString base = QStringLiteral("/sys/class/block/") + name;
  // A partition has no flag of its own. Its sysfs entry is a link into its disk's folder, so for
  // sda1 the ".." leads to sda and the disk's flag is read. The first file that opens decides.
  for (const QString& flag : {base + "/removable", base + "/../removable"}) {
    QFile f(flag);
    if (f.open(QIODevice::ReadOnly)) return f.readAll().trimmed() == "1";
  }
  return false;
}

}  // namespace

DriveKind ClassifyVolume(const QByteArray& fileSystemType, bool removableDevice) {
  const QByteArray type = fileSystemType.toLower();
  if (type.isEmpty() || In(type, kPseudo)) return DriveKind::Skip;
  if (In(type, kNetwork)) return DriveKind::Network;
  if (In(type, kCdRom)) return DriveKind::CdRom;
  if (In(type, kRam)) return DriveKind::RamDisk;
  // The removable flag matters only here: a disc with iso9660 is a CD-ROM drive whatever the flag
  // says, while ext4 is Removable or Fixed according to it.
  return removableDevice ? DriveKind::Removable : DriveKind::Fixed;
}

QString DriveKindSuffix(DriveKind kind) {
  switch (kind) {
    case DriveKind::Removable: return QStringLiteral(" - Floppy Drive");
    case DriveKind::Fixed: return QStringLiteral(" - Fixed Drive");
    case DriveKind::Network: return QStringLiteral(" - Network Drive");
    case DriveKind::CdRom: return QStringLiteral(" - CD-ROM Drive");
    case DriveKind::RamDisk: return QStringLiteral(" - RAM Disk");
    case DriveKind::Skip: break;
  }
  return QString();
}

QStringList MountedDrives() {
  // Keyed by root: of two volumes mounted on one folder the later one is the visible one.
  QMap<QString, DriveKind> drives;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    QString root = volume.rootPath();
    // Kernel interfaces and device nodes are never drives, whatever they are mounted as; a file
    // bind-mounted over another file (containers do this) is not one either.
    if (root.isEmpty() || root == "/proc" || root.startsWith("/proc/") || root == "/sys" ||
        root.startsWith("/sys/") || root == "/dev" || root.startsWith("/dev/"))
      continue;
    if (!QFileInfo(root).isDir()) continue;
    if (!root.endsWith('/')) root += '/';
    // Skip is stored as well, so that a pseudo file system mounted over a drive replaces the
    // drive's entry; the loop below filters it out.
    drives[root] = ClassifyVolume(volume.fileSystemType(), DeviceIsRemovable(volume.device()));
  }
  QStringList result;
  for (auto it = drives.cbegin(); it != drives.cend(); ++it)
    if (it.value() != DriveKind::Skip) result << it.key() + DriveKindSuffix(it.value());
  return result;
}

}  // namespace platform
