// SPDX-License-Identifier: MIT
// save FILE by what FILE is: written into, replaced, or refused; never a map,
// never another user's planted link. Every file here is the test's own.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "cli_case.h"
#include "support/killed_child.h"
#include "maps/maps.h"
#include "support/running_child.h"

namespace {

using namespace cli_testing;

namespace fs = std::filesystem;

// Runs save on a path called "target" that is in turn a link, a file of two names, a folder, a
// socket, a FIFO, a device or an immutable file. Each test hands its cases to RunSaveCases, which
// gives every case a fresh folder with the kThree maps, lets make set up the target, runs the
// command in this process, and compares exit status and standard error before check looks at what
// is left. Tests that need root or the immutable flag skip themselves where they cannot have it.
const std::string kSet = "alpha.mpr\n";  // the enabled maps of kThree

// In these tables a status of 0 goes with an empty err, the set being written; 2 goes with the
// full message of a refusal or failure.
struct SaveCase {
    const char* label;
    std::function<void(const fs::path& folder)> make;  // what "target" is before
    int status;
    std::function<void(const fs::path& folder)> check;  // what is there after
    std::string err;                                    // all of standard error
};

// lstat reports a link itself, not what it leads to, which the S_ISLNK checks depend on. The
// buffer starts zeroed, so a missing path yields 0 and matches no file type.
mode_t ModeOf(const fs::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

// Follows links, and gives an empty string for a file that cannot be opened, so a match with
// non-empty text also proves the file exists. On a FIFO it blocks until the writer has closed its
// end.
std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Sets or clears the flag that keeps even root from renaming over a file;
// false where the file system or the user cannot.
bool SetImmutable(const fs::path& path, bool immutable)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // Reads the flags, changes one bit and writes them back, so the file's other flags survive.
    // Setting this bit takes a privilege, so the second ioctl can fail where the first went
    // through.
    int flags = 0;
    bool set = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(file);
    return set;
}

// Saves into `target` of a folder holding kThree beside the maps.
void RunSaveCases(const std::vector<SaveCase>& cases)
{
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        const test_support::ScratchFolder folder;
        for (const auto& [name, bytes] : kThree)
            folder.Write(name, bytes);
        c.make(folder.path());
        std::ostringstream out;
        std::ostringstream err;
        cli::Context context{out, err, {}};
        EXPECT_EQ(RunCli(In(folder.path(), {"save", "target"}), context), c.status) << err.str();
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(Read(folder.path() / "alpha.mpr"), kAlpha);
        c.check(folder.path());
    }
}

TEST(SaveTarget, ByWhatTheFileIs)
{
    RunSaveCases({
        {"a link to a set file: the file replaced, its mode kept, the link still a link",
         [](const fs::path& folder) {
             fs::create_directory(folder / "sets");
             std::ofstream(folder / "sets/before.txt") << "old\n";
             fs::permissions(folder / "sets/before.txt", fs::perms(0640));
             fs::create_symlink("sets/before.txt", folder / "target");
         },
         0,
         [](const fs::path& folder) {
             EXPECT_TRUE(S_ISLNK(ModeOf(folder / "target")));
             EXPECT_EQ(Read(folder / "sets/before.txt"), kSet);
             EXPECT_EQ(ModeOf(folder / "sets/before.txt") & 07777, 0640u);
             EXPECT_EQ(fs::read_symlink(folder / "target"), "sets/before.txt");
         },
         ""},
        {"a relative link leads from its own folder, not from the current one",
         [](const fs::path& folder) {
             fs::create_directory(folder / "sets");
             std::ofstream(folder / "sets/before.txt") << "old\n";
             std::ofstream(folder / "before.txt") << "not the set\n";
             fs::create_symlink("before.txt", folder / "sets/current");
             fs::create_symlink("sets/current", folder / "target");
         },
         0,
         [](const fs::path& folder) {
             EXPECT_EQ(Read(folder / "sets/before.txt"), kSet);
             EXPECT_EQ(Read(folder / "before.txt"), "not the set\n");
             EXPECT_TRUE(S_ISLNK(ModeOf(folder / "sets/current")));
         },
         ""},
        {"a file of two names is replaced, not written into: the other name keeps the old set",
         [](const fs::path& folder) {
             std::ofstream(folder / "target") << "old\n";
             fs::create_hard_link(folder / "target", folder / "kept");
         },
         0,
         [](const fs::path& folder) {
             EXPECT_EQ(Read(folder / "target"), kSet);
             EXPECT_EQ(Read(folder / "kept"), "old\n");
         },
         ""},
        {"a link to a map: refused, the map and the link as they were",
         [](const fs::path& folder) { fs::create_symlink("alpha.mpr", folder / "target"); },
         2,
         [](const fs::path& folder) { EXPECT_TRUE(S_ISLNK(ModeOf(folder / "target"))); },
         "quellmir-cli: Cannot write the set \"target\": it leads to \"alpha.mpr\": a name ending in \".mpr\" or "
         "\".mps\" is a map's, and no map is ever overwritten.\n"},
        {"a link to nothing: the file made where it leads",
         [](const fs::path& folder) { fs::create_symlink("new.txt", folder / "target"); },
         0,
         [](const fs::path& folder) {
             EXPECT_TRUE(S_ISLNK(ModeOf(folder / "target")));
             EXPECT_EQ(Read(folder / "new.txt"), kSet);
         },
         ""},
        {"a folder is refused",
         [](const fs::path& folder) { fs::create_directory(folder / "target"); },
         2,
         [](const fs::path& folder) { EXPECT_TRUE(fs::is_empty(folder / "target")); },
         "quellmir-cli: Cannot write the set \"target\": it is a folder.\n"},
        {"a socket is refused",
         [](const fs::path& folder) {
             const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string name = (folder / "target").string();
             ASSERT_LT(name.size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, name.c_str());
             ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(listener);
         },
         2,
         [](const fs::path& folder) { EXPECT_TRUE(S_ISSOCK(ModeOf(folder / "target"))); },
         "quellmir-cli: Cannot write the set \"target\": it is a socket.\n"},
    });
}

// The FIFO's reader is there before the save, open without waiting, so a
// save that refused the FIFO fails the row instead of leaving a reader
// waiting in open() for a writer that never comes.
TEST(SaveTarget, AFifoIsWrittenInto)
{
    int reader = -1;
    RunSaveCases({
        {"a FIFO gets the set, and stays a FIFO",
         [&](const fs::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "target").c_str(), 0600), 0);
             reader = ::open((folder / "target").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             ASSERT_GE(reader, 0) << std::strerror(errno);
         },
         0,
         [&](const fs::path& folder) {
             // The save has written and closed its end: what it wrote is
             // there to read, and then the end of the file.
             std::string received;
             char buffer[256];
             for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
                 received.append(buffer, static_cast<std::size_t>(got));
             ::close(reader);
             EXPECT_EQ(received, kSet);
             EXPECT_TRUE(S_ISFIFO(ModeOf(folder / "target")));
         },
         ""},
    });
}

// A link to a file that no folder names any more (a descriptor's link under
// /proc of a file removed since): no set can be put in its place.
TEST(SaveTarget, ALinkToAFileWithNoNameIsRefused)
{
    int removed = -1;
    RunSaveCases({
        {"a link to /proc/self/fd/N of a removed file",
         [&](const fs::path& folder) {
             std::ofstream(folder / "removed") << "old\n";
             removed = ::open((folder / "removed").c_str(), O_RDONLY | O_CLOEXEC);
             ASSERT_GE(removed, 0) << std::strerror(errno);
             fs::remove(folder / "removed");
             fs::create_symlink("/proc/self/fd/" + std::to_string(removed), folder / "target");
         },
         2,
         [&](const fs::path& folder) {
             char buffer[16] = {};
             EXPECT_EQ(::pread(removed, buffer, sizeof buffer, 0), 4);
             ::close(removed);
             EXPECT_STREQ(buffer, "old\n");
             std::set<std::string> names;
             for (const auto& entry : fs::directory_iterator(folder))
                 names.insert(entry.path().filename().string());
             EXPECT_EQ(names, (std::set<std::string>{"Gamma.MPR", "alpha.mpr", "beta.mps", "target"}));
             EXPECT_TRUE(S_ISLNK(ModeOf(folder / "target")));
         },
         "quellmir-cli: Cannot write the set \"target\": it leads to a file that has no name in a folder.\n"},
    });
}

// A saved set's temporary file carries the writer's process id: one of a
// process that no longer runs is a leftover, one of a running save is not.
TEST(SaveTarget, LeftoversOfEndedSavesGo)
{
    // The child leaves through _exit to run none of the test program's exit handlers. Until
    // waitpid collects it, it is a zombie that still holds its process id.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string endedLeftover = "target.quellmir-new-" + std::to_string(ended) + "-0";
    // The parent is another live process. This process's own id would not do, since the save runs
    // in it and puts that id into its own temporary names. With a child 4321 and a parent 1200 the
    // names end in "-4321-0" and "-1200-0".
    const std::string runningOne = "target.quellmir-new-" + std::to_string(::getppid()) + "-0";
    RunSaveCases({
        {"only the ended process's leftover is removed",
         [&](const fs::path& folder) {
             std::ofstream(folder / "target") << "old\n";
             std::ofstream(folder / endedLeftover) << "half a set";
             std::ofstream(folder / runningOne) << "being written";
         },
         0,
         [&](const fs::path& folder) {
             EXPECT_EQ(Read(folder / "target"), kSet);
             EXPECT_FALSE(fs::exists(folder / endedLeftover));
             EXPECT_EQ(Read(folder / runningOne), "being written");
         },
         ""},
    });
}

// What a killed save, or any other killed run, left beside the set goes
// with the next save; a running one's stays.
TEST(SaveTarget, AKilledRunsLeftoversGoAndARunningOnesStay)
{
    const test_support::ScratchFolder folder;
    for (const auto& [name, bytes] : kThree)
        folder.Write(name, bytes);
    const std::string name = folder.path().string();
    // A run with a temporary, which then ends by `end` or fails.
    const auto makeRun = [&](const char* content, const std::function<void()>& end) {
        maps::TemporaryFiles run(name);
        std::ofstream(run.NextPath()) << content;
        if (run.held())
            end();
    };
    ASSERT_EQ(test_support::RunInChild(
                  [&](test_support::ChildSteps& steps) { makeRun("half a set", [&] { steps.Step(); }); }, 0),
              test_support::ChildEnd::Killed);
    const Folder killed = FolderContents(folder.path());
    ASSERT_EQ(killed.size(), kThree.size() + 2);
    test_support::RunningChild running([&](const test_support::RunningChild::Hold& hold) {
        makeRun("being written", [&] {
            hold();
            ::_exit(0);
        });
    });
    ASSERT_TRUE(running.holding());
    Folder expected = FolderContents(folder.path());
    for (const auto& [leftover, content] : killed)
        if (!kThree.contains(leftover))
            expected.erase(leftover);
    expected["target"] = kSet;

    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    EXPECT_EQ(RunCli(In(folder.path(), {"save", "target"}), context), 0) << err.str();

    EXPECT_EQ(FolderContents(folder.path()), expected);
}

// The new set is written beside the old one and renamed over it; when that
// rename fails, the new file goes and the old set stays.
TEST(SaveTarget, AFailedReplaceLeavesNothingBehind)
{
    {
        const test_support::ScratchFolder probe;
        const fs::path file = probe.Write("probe", "");
        const bool settable = SetImmutable(file, true);
        SetImmutable(file, false);
        if (!settable)
            GTEST_SKIP() << "this file system or user cannot make a file immutable";
    }
    RunSaveCases({
        {"an immutable set file",
         [](const fs::path& folder) {
             std::ofstream(folder / "target") << "old\n";
             ASSERT_TRUE(SetImmutable(folder / "target", true));
         },
         2,
         [](const fs::path& folder) {
             SetImmutable(folder / "target", false);
             EXPECT_EQ(FolderContents(folder), With(kThree, {{"target", "old\n"}}));
         },
         "quellmir-cli: Cannot write the set \"target\": Operation not permitted.\n"},
    });
}

// Device nodes and files of another user need root to make.
TEST(SaveTarget, DeviceNodesAndPlantedLinks)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node and a link of another user needs root";
    constexpr uid_t kOtherUser = 65534;
    RunSaveCases({
        {"a character device of the test's own is written into and stays one",
         [](const fs::path& folder) {
             ASSERT_EQ(::mknod((folder / "target").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0)
                 << std::strerror(errno);
         },
         0,
         [](const fs::path& folder) { EXPECT_TRUE(S_ISCHR(ModeOf(folder / "target"))); },
         ""},
        {"another user's link in a shared sticky folder is not followed",
         [](const fs::path& folder) {
             std::ofstream(folder / "victim") << "precious\n";
             fs::create_directory(folder / "shared");
             fs::permissions(folder / "shared", fs::perms(01777));
             fs::create_symlink("../victim", folder / "shared/link");
             ASSERT_EQ(::lchown((folder / "shared/link").c_str(), kOtherUser, kOtherUser), 0);
             // Two hops: target leads to shared/link, and that to ../victim, resolved from inside
             // shared. The first link belongs to the user who saves, so the refusal has to come
             // from examining the second one too.
             fs::create_symlink("shared/link", folder / "target");
         },
         2,
         [](const fs::path& folder) { EXPECT_EQ(Read(folder / "victim"), "precious\n"); },
         "quellmir-cli: Cannot write the set \"target\": it is a link in a shared sticky folder, owned by another "
         "user, and such a link is not followed.\n"},
        {"the same link outside a shared folder is followed",
         [](const fs::path& folder) {
             std::ofstream(folder / "mine") << "old\n";
             fs::create_symlink("mine", folder / "target");
             // lchown changes the link and not "mine". The owner is the same as in the case
             // before, so the folder makes the difference.
             ASSERT_EQ(::lchown((folder / "target").c_str(), kOtherUser, kOtherUser), 0);
         },
         0,
         [](const fs::path& folder) { EXPECT_EQ(Read(folder / "mine"), kSet); },
         ""},
    });
}

}  // namespace
