// The drive list: each mounted volume with its kind; kernel interfaces never appear.
#include <gtest/gtest.h>

#include "platform/drives.h"

using namespace platform;

namespace {

// Checks the kinds of volumes on a fixed table, then the drive list on whatever the machine
// running the tests has mounted. The first test needs no mounts, as it passes in the type and the
// removable flag. The second can only check the form of each entry and that the root is among
// them.
TEST(Drives, VolumeKindsFromTheFileSystemType) {
  const struct {
    const char* type;
    bool removable;
    DriveKind kind;
  } cases[] = {
      {"ext4", false, DriveKind::Fixed},         {"btrfs", false, DriveKind::Fixed},
      {"overlay", false, DriveKind::Fixed},      {"vfat", true, DriveKind::Removable},
      {"nfs4", false, DriveKind::Network},       {"cifs", false, DriveKind::Network},
      {"fuse.sshfs", false, DriveKind::Network}, {"iso9660", true, DriveKind::CdRom},
      {"udf", false, DriveKind::CdRom},          {"tmpfs", false, DriveKind::RamDisk},
      {"proc", false, DriveKind::Skip},          {"sysfs", false, DriveKind::Skip},
      {"cgroup2", false, DriveKind::Skip},       {"devpts", false, DriveKind::Skip},
      {"squashfs", false, DriveKind::Skip},      {"", false, DriveKind::Skip},
  };
  // An optical type gives CdRom with the flag either way: iso9660 is tried with true, udf with
  // false.
  for (const auto& c : cases) EXPECT_EQ(ClassifyVolume(c.type, c.removable), c.kind) << c.type;
  EXPECT_EQ(DriveKindSuffix(DriveKind::Removable), " - Floppy Drive");
  EXPECT_EQ(DriveKindSuffix(DriveKind::CdRom), " - CD-ROM Drive");
}

TEST(Drives, TheRootIsListedAndNoKernelInterface) {
  const QStringList drives = MountedDrives();
  bool root = false;
  for (const QString& d : drives) {
    EXPECT_FALSE(d.startsWith("/proc") || d.startsWith("/sys") || d.startsWith("/dev"))
        << d.toStdString();
    EXPECT_TRUE(d.contains("/ - ")) << d.toStdString();  // root paths end with "/"
    // The root's kind depends on the machine, so three suffixes count; once found, it stays found.
    root = root || d == "/ - Fixed Drive" || d == "/ - Floppy Drive" || d == "/ - Network Drive";
  }
  EXPECT_TRUE(root) << drives.join(", ").toStdString();
}

}  // namespace
