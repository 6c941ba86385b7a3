// Which mounts are offered as volumes, how their kind and detail are told, and how Linux's
// mount table is read.
#include "platform/PosixVolumes.h"
#include "platform/PosixFileSystem.h"

#include "CaseLabel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brimsel::platform {
namespace {

// In the table the mount is written as root, file system type, device and a fourth text. For a
// disk that fourth text comes back as the volume's detail.
struct MountCase : test::LabelledCase {
    Mount mount;
    bool offered;
    // Compared only when the mount is offered, so the Fixed in the rows with false is a filler.
    VolumeKind kind;
    const char* detail;
};

class VolumeForTest : public ::testing::TestWithParam<MountCase> {};

TEST_P(VolumeForTest, OffersWhatAUserWouldPick)
{
    const std::optional<Volume> volume = volumeFor(GetParam().mount);
    // An ASSERT, because the lines below read the volume. A mount offered against expectation, or
    // held back against it, ends the case here.
    ASSERT_EQ(volume.has_value(), GetParam().offered);
    if (!volume)
        return;
    EXPECT_EQ(volume->root, GetParam().mount.root);
    EXPECT_EQ(volume->kind, GetParam().kind);
    EXPECT_EQ(volume->detail, GetParam().detail);
}

// Several rows differ from another in one respect. A tmpfs is offered at /tmp but not at
// /run/user/1000 or /dev/shm, and a vfat partition is offered under /media but not at /boot/efi.
// /bootleg is offered although its text begins with /boot, so an excluded path has to match up to
// a whole folder name. Network shares take their detail from the device, since their fourth text
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Mounts, VolumeForTest,
    ::testing::Values(
        MountCase{"RootDisk", {"/", "ext4", "/dev/sda2", ""}, true, VolumeKind::Fixed, ""},
        MountCase{"ContainerRoot", {"/", "overlay", "overlay", ""}, true, VolumeKind::Fixed, ""},
        MountCase{"HomePartition", {"/home", "btrfs", "/dev/sda3", "CASA"}, true, VolumeKind::Fixed, "CASA"},
        MountCase{
            "UsbStick", {"/media/anna/STICK", "vfat", "/dev/sdb1", "STICK"}, true, VolumeKind::Removable, "STICK"},
        MountCase{"UsbStickUnderRunMedia",
                  {"/run/media/anna/STICK", "exfat", "/dev/sdb1", "STICK"},
                  true,
                  VolumeKind::Removable,
                  "STICK"},
        MountCase{
            "Cd", {"/media/anna/AUDIO_CD", "iso9660", "/dev/sr0", "AUDIO_CD"}, true, VolumeKind::CdRom, "AUDIO_CD"},
        MountCase{"NfsShare",
                  {"/mnt/musica", "nfs4", "nas:/export/musica", ""},
                  true,
                  VolumeKind::Network,
                  "nas:/export/musica"},
        MountCase{"SambaShare", {"/mnt/nas", "cifs", "//nas/musica", ""}, true, VolumeKind::Network, "//nas/musica"},
        MountCase{"RamDisk", {"/tmp", "tmpfs", "tmpfs", ""}, true, VolumeKind::RamDisk, ""},
        MountCase{"Proc", {"/proc", "proc", "proc", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"Sysfs", {"/sys", "sysfs", "sysfs", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"Cgroup", {"/sys/fs/cgroup/cpu", "cgroup", "cgroup", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"UserRuntimeTmpfs", {"/run/user/1000", "tmpfs", "tmpfs", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"SharedMemory", {"/dev/shm", "tmpfs", "tmpfs", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"EfiPartition", {"/boot/efi", "vfat", "/dev/sda1", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"SnapPackage", {"/snap/core/1", "squashfs", "/dev/loop0", ""}, false, VolumeKind::Fixed, ""},
        MountCase{"NotUnderBootJustNamedLikeIt", {"/bootleg", "ext4", "/dev/sdc1", ""}, true, VolumeKind::Fixed, ""},
        MountCase{"FuseControl", {"/sys/fs/fuse/connections", "fusectl", "fusectl", ""}, false, VolumeKind::Fixed, ""}),
    test::ByLabel());

TEST(MountInfoTest, ReadsMountPointTypeAndSourceWithEscapesUndone)
{
    // The doubled backslash puts \040 into the text, the octal escape for a space (4 * 8 = 32).
    // The second line has two optional fields before the lone "-" and the third has none, so the
    // type cannot be found by counting fields from the left. The last line has no separator and is
    // dropped, which leaves three mounts from four lines.
    const std::string text =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "36 22 8:17 / /media/anna/My\\040Stick rw,nosuid master:7 shared:9 - vfat /dev/sdb1 rw,fmask=0022\n"
        "40 22 0:35 / /mnt/nas rw - cifs //nas/musica rw\n"
        "malformed line without the separator\n";
    const std::vector<Mount> mounts = parseMountInfo(text);
    // Must stop the test on a wrong count, as the lines below index up to 2.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].root, "/");
    EXPECT_EQ(mounts[0].fileSystemType, "ext4");
    EXPECT_EQ(mounts[0].device, "/dev/sda2");
    EXPECT_EQ(mounts[1].root, "/media/anna/My Stick") << "optional fields before the separator are passed over";
    EXPECT_EQ(mounts[1].fileSystemType, "vfat");
    EXPECT_EQ(mounts[2].device, "//nas/musica");
}

TEST(PosixVolumesTest, TheMountedVolumesAlwaysHoldTheRootAndOnlyFolders)
{
    // Reads the mounts of the machine the test runs on, so it checks rules that hold on any of
    // them and not a fixed list.
    const std::vector<Volume> volumes = PosixFileSystem().volumes();
    EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(), [](const Volume& v) { return v.root == "/"; }));
    for (const Volume& volume : volumes) {
        // rfind with position 0 can match only at the start, so it gives 0 for a root that begins
        // with /proc and npos for others.
        EXPECT_NE(volume.root.rfind("/proc", 0), 0u) << volume.root;
        EXPECT_NE(volume.root.rfind("/sys", 0), 0u) << volume.root;
        struct stat info {};
        EXPECT_TRUE(stat(volume.root.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) << volume.root;
    }
}

} // namespace
} // namespace brimsel::platform
