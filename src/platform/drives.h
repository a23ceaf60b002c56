#pragma once
// The mounted volumes, each with the kind of drive it stands for.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

enum class DriveKind { Skip, Removable, Fixed, Network, CdRom, RamDisk };

// The kind of a volume from its file-system type ("ext4", "nfs4", "fuse.sshfs", ...) and whether
// its device is removable. Pseudo file systems (proc, sysfs, cgroup, ...) are skipped.
DriveKind ClassifyVolume(const QByteArray& fileSystemType, bool removableDevice);

// " - Fixed Drive", " - Floppy Drive", ...; "" for Skip.
QString DriveKindSuffix(DriveKind kind);

// Root path with trailing "/" followed by its suffix, for every mounted folder that is a drive,
// sorted by root path.
QStringList MountedDrives();

}  // namespace platform
