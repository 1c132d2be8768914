// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/mount_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace maps {
namespace {

// Follows a mount table from its text to the drive shown as current. ParseMountInfo turns lines
// into mount points, DriveMountPoints drops the system's own folders, and MountPointOf and DriveOf
// pick the entry that holds a path, as an index into the list they were given. Those tests use
// made-up input and need nothing mounted; only the ListDrives test asks the real machine. This
// helper reduces mounts to their paths in order, so that a whole list compares at once.
std::vector<std::string> Paths(const std::vector<MountPoint>& mounts)
{
    std::vector<std::string> paths;
    for (const MountPoint& mount : mounts)
        paths.push_back(mount.path);
    return paths;
}

TEST(ParseMountInfo, ListsEachVolumeOnceAsItsLastMountWithEscapesDecodedAndPseudoFileSystemsLeftOut)
{
    // The mount point is the fifth field, and the type is the first one after the lone "-".
    // Between them stand a varying number of optional fields: none for /mnt/nas, one for /, two
    // for /home. The type therefore can't be found by counting from the start of the line. Escapes
    // are octal: \040 is a space, \011 a tab, \134 a backslash.
    const std::string table =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw,nosuid shared:5 - proc proc rw\n"
        "24 22 0:6 / /sys rw shared:6 - sysfs sysfs rw\n"
        "25 24 0:26 / /sys/fs/cgroup rw shared:9 - cgroup2 cgroup2 rw\n"
        "26 22 0:44 / /mnt/My\\040Maps\\011x\\134y rw - fuse.sshfs host:/maps rw\n"
        "27 22 8:2 / /home rw master:3 propagate_from:1 - ext4 /dev/sda2 rw\n"
        "28 22 0:50 / /mnt/nas rw - nfs4 nas:/ rw\n"
        "29 22 0:51 / /mnt/nas rw - fuse.bindfs /srv/nas rw\n"
        "30 22 0:52 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
        "garbage line without fields\n"
        "31 22 0:53 / /no/separator rw ext4 /dev/sdb rw\n"
        "33 22 0:55 / /mnt/maps\\040 rw - ext4 /dev/sdc1 rw\n"  // an escape that ends the field
        "32 22 0:54 / /run/user/1000 rw - tmpfs tmpfs rw";  // no final line feed
    const std::vector<MountPoint> mounts = ParseMountInfo(table);
    // Of thirteen lines, four are pseudo file systems, two are malformed and two share /mnt/nas,
    // which leaves six. "/mnt/maps " keeps its last blank, so fields must be split before escapes
    // are decoded.
    EXPECT_EQ(Paths(mounts), (std::vector<std::string>{"/", "/mnt/My Maps\tx\\y", "/home", "/mnt/nas", "/mnt/maps ",
                                                       "/run/user/1000"}));
    // Asserted, not just expected, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(mounts.size(), 6u);
    EXPECT_EQ(mounts[1].type, "fuse.sshfs");
    EXPECT_EQ(mounts[3].type, "fuse.bindfs");  // the later mount covers the earlier
    EXPECT_TRUE(ParseMountInfo("").empty());
}

// Wherever they are mounted: the kernel's own file systems, and no other.
TEST(ParseMountInfo, LeavesOutEveryFileSystemTheKernelMakesUpForItself)
{
    const char* const madeUp[] = {"proc",       "sysfs",      "devtmpfs", "devpts",      "cgroup", "cgroup2",
                                  "securityfs", "debugfs",    "tracefs",  "pstore",      "bpf",    "mqueue",
                                  "hugetlbfs",  "configfs",   "fusectl",  "binfmt_misc", "autofs", "nsfs",
                                  "efivarfs",   "rpc_pipefs", "selinuxfs"};
    // "procfs" and "cgroup3" only resemble names left out, so types must be compared whole, not by
    // prefix.
    const char* const kept[] = {"ext4", "tmpfs",   "vfat",   "fuseblk", "fuse.sshfs",
                                "nfs4", "overlay", "procfs", "cgroup3"};
    // The path is the same harmless one for every type, so that only the type can decide the
    // outcome.
    const auto mountedAs = [](const char* type) {
        return ParseMountInfo(std::string("40 22 0:60 / /mnt/x rw - ") + type + " none rw\n");
    };
    for (const char* type : madeUp)
        EXPECT_TRUE(mountedAs(type).empty()) << type;
    for (const char* type : kept)
        EXPECT_EQ(Paths(mountedAs(type)), std::vector<std::string>{"/mnt/x"}) << type;
}

TEST(DriveMountPoints, LeaveOutTheSystemsOwnFoldersButNotRemovableDrives)
{
    // Everything at or below /dev, /proc, /sys and /run is hidden, except /run/media and what lies
    // below it. The match starts at the root, so "/mnt/dev/shm" stays.
    const struct {
        const char* path;
        bool shown;
    } cases[] = {
        {"/", true},
        {"/home", true},
        {"/mnt/nas", true},
        {"/dev/shm", false},
        {"/dev/hugepages", false},
        {"/dev", false},
        {"/sys/fs/cgroup", false},
        {"/proc/sys/fs/binfmt_misc", false},
        {"/run", false},
        {"/run/lock", false},
        {"/run/user/1000", false},
        {"/run/user/1000/gvfs", false},
        {"/run/media/player/USB STICK", true},
        {"/run/media", true},
        {"/run/mediaplayer", false},  // a longer name is not a folder below
        {"/devices", true},
        {"/system", true},
        {"/runner/maps", true},
        {"/media/cdrom", true},
        {"/mnt/dev/shm", true},
    };
    std::vector<MountPoint> mounts;
    std::vector<std::string> shown;
    for (const auto& c : cases) {
        // Every mount gets the same type, one that ParseMountInfo keeps, so that the path alone
        // decides here.
        mounts.push_back({c.path, "tmpfs"});
        if (c.shown)
            shown.push_back(c.path);
    }
    const std::vector<MountPoint> drives = DriveMountPoints(mounts);
    // The expected list was filled in table order, so this also checks that the filter keeps the
    // order of the mounts.
    EXPECT_EQ(Paths(drives), shown);
    EXPECT_EQ(drives.front().type, "tmpfs");
}

TEST(MountPointOf, IsTheLongestMountPointThatIsThePathOrAFolderAboveIt)
{
    // "/mnt/nas/share/deep/er" lies below entries 0, 1 and 2, and the longest, 2, wins. "/home"
    // comes last although it is shorter than the two before it, so the result can't rest on the
    // list being sorted by length.
    const std::vector<MountPoint> mounts{{"/", "ext4"}, {"/mnt/nas", "nfs4"}, {"/mnt/nas/share", "fuse"},
                                         {"/home", "ext4"}};
    const struct {
        const char* path;
        std::optional<std::size_t> mount;
    } cases[] = {
        {"/", 0},
        {"/etc", 0},
        {"/mnt/nas", 1},
        {"/mnt/nas/maps", 1},
        {"/mnt/nasty", 0},          // a longer name is not a folder below
        {"/mnt/nas/share/deep/er", 2},
        {"/home/player/.prefix", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountPointOf(mounts, c.path), c.mount) << c.path;
    // With no "/" in the list a path may have no mount at all. That must be nullopt, since 0 is a
    // valid index.
    EXPECT_EQ(MountPointOf({{"/home", "ext4"}}, "/etc"), std::nullopt);
}

// One rule for the drive list on each system: the drive holding a folder
// is the one shown as the current drive.
TEST(DriveOf, IsTheDriveHoldingThePath)
{
#ifdef _WIN32
    // Listed drives are lower-case letters with a colon, while paths may use either case and
    // either slash: "D:\Games\maps" finds "d:" at index 1.
    const std::vector<std::string> drives{"c:", "d:", "z:"};
    const struct {
        const char* path;
        std::optional<std::size_t> drive;
    } cases[] = {
        {"C:\\", 0},
        {"c:\\maps", 0},
        {"D:\\Games\\maps", 1},
        {"z:/maps", 2},
        {"E:\\maps", std::nullopt},               // a drive not in the list
        {"\\\\server\\share\\maps", std::nullopt},  // a share has no letter
        {"maps", std::nullopt},
    };
#else
    // "/" comes first and holds every absolute path, so taking the first match would give 0 for
    // "/home/player" instead of 2.
    const std::vector<std::string> drives{"/", "/mnt/nas", "/home"};
    const struct {
        const char* path;
        std::optional<std::size_t> drive;
    } cases[] = {
        {"/", 0},
        {"/mnt/nas/maps", 1},
        {"/mnt/nasty", 0},
        {"/home/player", 2},
    };
#endif
    for (const auto& c : cases)
        EXPECT_EQ(DriveOf(drives, c.path), c.drive) << c.path;
}

// The drive of the current directory is always listed, so the list has one
// to show as the current drive.
TEST(ListDrives, HoldsTheCurrentFoldersDrive)
{
    const std::vector<std::string> drives = ListDrives();
    ASSERT_FALSE(drives.empty());
    // What is mounted differs between machines, so the test asks only that some listed drive holds
    // the current folder, not which one.
    EXPECT_NE(DriveOf(drives, std::filesystem::current_path().string()), std::nullopt);
}

}  // namespace
}  // namespace maps
