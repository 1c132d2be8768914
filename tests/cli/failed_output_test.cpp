// SPDX-License-Identifier: MIT
// Output that cannot be written is no success: a full disk, a closed pipe.
#include <fcntl.h>
#include <sched.h>
#include <csignal>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/descriptor_buffer.h"
#include "maps/maps.h"
#include "cli_case.h"

// POSIX leaves this declaration to the program; posix_spawn below hands it on, so the child runs
// in the environment of the test.
extern char** environ;

namespace {

using namespace cli_testing;

// No newline at the end, since this is looked for as a part of standard error, unlike the
// closed-pipe text, which is compared whole.
const char* const kFull = "quellmir-cli: Cannot write standard output: No space left on device.";

const Folder kWithSet = With(kThree, {{"set", "beta.mpr\n"}});

// A command whose output is lost, and what it must do about it.
struct OutputCase {
    const char* label;
    Folder before;
    std::vector<std::string> arguments;
    int status;         // -1: ended by SIGPIPE
    // Because empty stands for "as before", a case cannot expect a folder left with no files.
    Folder after = {};  // empty: as before
    const char* err = kFull;
    bool parentIgnoresSigpipe = false;
};

// Runs each command inside the test process, its output stream tied to a descriptor that refuses
// every write. The expected status tells how far the command got: 2 where the folder stays as it
// was, 1 where files were renamed and only the report of it was lost.
TEST(FailedOutput, ToAFullDiskIsReportedForEveryCommand)
{
    const std::vector<OutputCase> cases = {
        {"list", kThree, {"list"}, 2},
        {"list as tsv", kThree, {"list", "--format", "tsv"}, 2},
        {"list as json", kThree, {"list", "--format", "json"}, 2},
        {"show", kThree, {"show", "alpha.mpr"}, 2},
        {"view", kThree, {"view", "alpha.mpr"}, 2},
        {"check", kThree, {"check"}, 2},
        {"save to standard output", kThree, {"save"}, 2},
        {"help", kThree, {"--help"}, 2},
        {"a dry run", kThree, {"enable", "--all", "--dry-run"}, 2},
        {"enable: the renames are made, their lines lost",
         kThree,
         {"enable", "--all"},
         1,
         Renamed(kThree, {{"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}})},
        {"apply: the whole set applied, its lines lost",
         kWithSet,
         {"apply", "set"},
         1,
         Renamed(kWithSet, {{"alpha.mpr", "alpha.mps"}, {"beta.mps", "beta.mpr"}})},
        {"nothing to write is no failure", kThree, {"disable", "beta.mps"}, 0, {}, ""},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.label);
        const test_support::ScratchFolder folder;
        for (const auto& [name, bytes] : c.before)
            folder.Write(name, bytes);
        // Opening /dev/full succeeds, but each write to it fails with ENOSPC, so the command meets
        // the error only once its output is really written.
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0) << std::strerror(errno);
        int status = 0;
        std::ostringstream err;
        {
            // The inner scope ends the stream and its buffer while the descriptor is still open;
            // closing it first would leave them with a dead number.
            cli::DescriptorBuffer buffer(full);
            std::ostream out(&buffer);
            cli::Context context{out, err, {}};
            status = RunCli(In(folder.path(), c.arguments), context);
        }
        ::close(full);
        EXPECT_EQ(status, c.status) << err.str();
        EXPECT_EQ(err.str().find(c.err) == std::string::npos, false) << err.str();
        EXPECT_EQ(FolderContents(folder.path()), c.after.empty() ? c.before : c.after);
    }
}

// The defaults match no expected outcome, so a pipe or spawn that failed shows up as a failed
// case: status -1 is neither 1 nor 2, and signal 0 is not SIGPIPE.
struct Finished {
    int status = -1;  // the exit status, or -1 when a signal ended it
    int signal = 0;
    std::string err;
};

// The program itself with its standard output a pipe nobody reads any more.
Finished RunIntoClosedPipe(const std::vector<std::string>& arguments, bool inheritIgnoredSigpipe)
{
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    ::close(out[0]);
    // These actions run in the child, in the order added. The read end of the output pipe was
    // closed before the spawn, so the child cannot inherit it and count as a reader of its own
    // pipe.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Whatever this process did with SIGPIPE, the program starts as a shell
    // starts it, or as a parent that ignores the signal does.
    void (*const before)(int) = std::signal(SIGPIPE, inheritIgnoredSigpipe ? SIG_IGN : SIG_DFL);
    // An ignored signal stays ignored across exec, which is all the other case needs. Here the
    // default action is asked for explicitly, and the set has no effect without the flag.
    if (!inheritIgnoredSigpipe) {
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<std::string> all = {QUELLMIR_CLI_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of "all", which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    std::signal(SIGPIPE, before);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    ::close(err[1]);
    Finished finished;
    char buffer[4096];
    // Drained before waiting, so a child with much to say cannot block on a full pipe. The loop
    // ends when no write end is left open, which is why the parent closed its own copy first.
    for (ssize_t got; (got = ::read(err[0], buffer, sizeof buffer)) > 0;)
        finished.err.append(buffer, static_cast<std::size_t>(got));
    ::close(err[0]);
    int wait = 0;
    // The spawn result is tested first: after a failure child may still be 0, and waitpid would
    // then wait for any child in the process group.
    if (spawned != 0 || ::waitpid(child, &wait, 0) != child)
        return finished;
    if (WIFEXITED(wait))
        finished.status = WEXITSTATUS(wait);
    else if (WIFSIGNALED(wait))
        finished.signal = WTERMSIG(wait);
    return finished;
}

TEST(FailedOutput, AClosedPipe)
{
    // Counting from 1000 keeps every number at four digits, so map1000 to map1299 sort alike by
    // name and by number, and the set below names the first and the last.
    const Folder many = [] {
        Folder folder;
        for (int i = 0; i < 300; ++i)
            folder["map" + std::to_string(1000 + i) + ".mps"] = kAlpha;
        return folder;
    }();
    Folder allEnabled;
    for (const auto& [name, bytes] : many)
        allEnabled[maps::NameForStatus(name, maps::MapStatus::Enabled)] = bytes;
    const char* const broken = "quellmir-cli: Cannot write standard output: Broken pipe.\n";
    const std::vector<OutputCase> cases = {
        {"a read-only command ends silently", kThree, {"list"}, -1, {}, ""},
        {"also where the parent ignores SIGPIPE", kThree, {"list"}, 2, {}, "", true},
        {"enable finishes every rename", many, {"enable", "--all"}, 1, allEnabled, broken},
        {"apply finishes its plan, no half-applied set",
         With(many, {{"set", "map1000.mpr\nmap1299.mpr\n"}}),
         {"apply", "set"},
         1,
         With(Renamed(many, {{"map1000.mps", "map1000.mpr"}, {"map1299.mps", "map1299.mpr"}}),
              {{"set", "map1000.mpr\nmap1299.mpr\n"}}),
         broken},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.label);
        const test_support::ScratchFolder folder;
        for (const auto& [name, bytes] : c.before)
            folder.Write(name, bytes);
        const Finished finished = RunIntoClosedPipe(In(folder.path(), c.arguments), c.parentIgnoresSigpipe);
        // A negative status stands for death by SIGPIPE, so the signal is compared instead of an
        // exit status.
        if (c.status < 0)
            EXPECT_EQ(finished.signal, SIGPIPE);
        else
            EXPECT_EQ(finished.status, c.status);
        EXPECT_EQ(finished.err, c.err) << "all of standard error";
        EXPECT_EQ(FolderContents(folder.path()), c.after.empty() ? c.before : c.after);
    }
}

// A tmpfs of a few pages, filled up, in a mount namespace of this test
// process's own, so nobody else ever sees it.
class FullTmpfs {
public:
    explicit FullTmpfs(const std::filesystem::path& mountPoint) : mountPoint_(mountPoint)
    {
        std::filesystem::create_directory(mountPoint_);
        // The order matters: first a namespace of its own, then every mount in it made private, so
        // that the tmpfs does not spread back to the host. The chain stops at the first failure,
        // whose errno goes into the skip reason.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            skipReason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    // The lazy unmount works even if a file there is still open. In the test the object is
    // declared after the scratch folder, so it is destroyed first.
    ~FullTmpfs()
    {
        if (mounted_)
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    const std::string& SkipReason() const { return skipReason_; }

    // Fills what is left with one file.
    void Fill() const
    {
        // Writes 4096-byte blocks until one fails; 64k holds at most 16 of them, less what is
        // already there. If the open fails, the first write fails too, and the test notices the
        // absent filler.
        const int file = ::open((mountPoint_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        ::close(file);
    }

private:
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
    std::string skipReason_;
};

TEST(FailedOutput, SaveOntoAFullDiskKeepsTheOldSet)
{
    const test_support::ScratchFolder folder;
    for (const auto& [name, bytes] : kThree)
        folder.Write(name, bytes);
    const std::filesystem::path disk = folder.path() / "disk";
    const FullTmpfs tmpfs(disk);
    if (!tmpfs.SkipReason().empty())
        GTEST_SKIP() << tmpfs.SkipReason();
    // The temporary stream is closed at the end of this statement, so the old set is stored before
    // the filler takes the remaining space.
    std::ofstream(disk / "set.txt") << "old set\n";
    tmpfs.Fill();
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    EXPECT_EQ(RunCli(In(folder.path(), {"save", (disk / "set.txt").string()}), context), 2);
    EXPECT_NE(err.str().find("No space left on device."), std::string::npos) << err.str();
    Folder left = FolderContents(disk);
    // Proves that the disk was really filled; with the filler taken out, any leftover temporary
    // file would break the comparison.
    ASSERT_TRUE(left.contains("filler"));
    left.erase("filler");
    EXPECT_EQ(left, (Folder{{"set.txt", "old set\n"}})) << "the old set, and no temporary file";
}

}  // namespace
