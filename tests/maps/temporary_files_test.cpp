// SPDX-License-Identifier: MIT
// What a run's temporaries leave: the next run removes a killed run's, never
// a running one's, whatever process its writer's id names now; and never a
// name it cannot tell is a killed run's.
#include "maps/maps.h"
#include "maps/journal_file.h"
#include "maps/scratch_names.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include "support/in_fuse_mount.h"
#include "support/killed_child.h"
#include "support/running_child.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace maps {
namespace {

using test_support::Files;
using test_support::FolderContents;
namespace fs = std::filesystem;

const Files kMaps{{"a.mpr", "A"}, {"b.mps", "B"}};

void PutFiles(const fs::path& folder, const Files& files)
{
    for (const auto& [name, content] : files)
        std::ofstream(folder / name, std::ios::binary) << content;
}

// Within one process too, as under Wine, where no child is forked: a run
// file held by its run stays with its temporaries.
TEST(TemporaryFiles, AHeldRunFileKeepsItsTemporaries)
{
    const test_support::ScratchFolder folder;
    const std::string name = test_support::Utf8String(folder.path());
    PutFiles(folder.path(), kMaps);

    TemporaryFiles running(name);
    ASSERT_TRUE(running.held());
    std::ofstream(PathOf(running.NextPath()), std::ios::binary) << "being written";
    const Files during = FolderContents(folder.path());
    EXPECT_EQ(during.size(), kMaps.size() + 2);
    RemoveLeftovers(name);
    EXPECT_EQ(FolderContents(folder.path()), during);
}

// A run file nobody holds goes, with its temporaries, only where it is this
// machine's: a share may take each machine's locks alone.
TEST(TemporaryFiles, ARunFileNobodyHoldsGoesWhereItIsThisMachinesAlone)
{
    const std::string here = "host " + platform::HostName() + "\n";
    struct Case {
        const char* label;
        std::string runFile;
        bool withTemporaries;
        bool goes;
    };
    const Case cases[] = {
        {"this machine's", here, true, true},
        {"another machine's", "host elsewhere\n", true, false},
        {"killed before it said where it ran, with no temporaries yet", "", false, true},
        {"saying nothing of where it ran, with temporaries", "", true, false},
        {"not a run file's text", "host " + platform::HostName() + " and more\n", true, false},
    };
    const std::string run = ".quellmir-0123456789abcdef";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const test_support::ScratchFolder folder;
        PutFiles(folder.path(), kMaps);
        Files planted{{run + ".run", c.runFile}};
        if (c.withTemporaries)
            planted.insert({{run + "-0.tmp", "half"}, {run + "-12.tmp", "half"}});
        PutFiles(folder.path(), planted);
        Files expected = kMaps;
        if (!c.goes)
            expected.insert(planted.begin(), planted.end());

        RemoveLeftovers(test_support::Utf8String(folder.path()));

        EXPECT_EQ(FolderContents(folder.path()), expected);
    }
}

#ifndef _WIN32
using test_support::ChildEnd;
using test_support::ChildSteps;
using test_support::RunInChild;
using test_support::RunningChild;

// A run's work in `folder`: its temporaries written one by one, a step
// after each, the last left half written.
void WriteTemporaries(const std::string& folder, ChildSteps& steps)
{
    TemporaryFiles run(folder);
    steps.Step();
    for (int i = 0; i < 2; ++i) {
        std::ofstream(run.NextPath(), std::ios::binary) << "half a map";
        steps.Step();
    }
}

std::size_t HiddenEntries(const Files& files)
{
    std::size_t count = 0;
    for (const auto& [name, content] : files)
        count += name.starts_with(".quellmir-") ? 1 : 0;
    return count;
}

// A run killed before, between and after writing its temporaries: the
// next run finds the folder with nothing of it left.
void ExpectKilledRunsLeftoversGo(const fs::path& folder)
{
    const std::string name = folder.string();
    for (const long step : {0L, 1L, 2L}) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        ASSERT_EQ(RunInChild([&](ChildSteps& steps) { WriteTemporaries(name, steps); }, step), ChildEnd::Killed);
        ASSERT_GT(HiddenEntries(FolderContents(folder)), 0u);
        const TemporaryFiles next(name);
        EXPECT_TRUE(next.held());
        EXPECT_EQ(HiddenEntries(FolderContents(folder)), 1u) << "the next run's own run file alone";
    }
    EXPECT_EQ(FolderContents(folder), kMaps);
}

void ExpectRunningRunsTemporariesStay(const fs::path& folder)
{
    const std::string name = folder.string();
    RunningChild writer([&](const RunningChild::Hold& hold) {
        TemporaryFiles run(name);
        for (int i = 0; i < 2; ++i)
            std::ofstream(run.NextPath(), std::ios::binary) << "being written";
        if (run.held())
            hold();
        ::_exit(0);  // as a kill: nothing removed
    });
    ASSERT_TRUE(writer.holding());
    const Files during = FolderContents(folder);
    ASSERT_EQ(HiddenEntries(during), 3u);
    // Hidden, and never taken for maps.
    EXPECT_EQ(ListFolder(name).maps.size(), kMaps.size());
    {
        const TemporaryFiles next(name);
        EXPECT_TRUE(next.held());
    }
    EXPECT_EQ(FolderContents(folder), during);
    writer.Release();
    RemoveLeftovers(name);
    EXPECT_EQ(FolderContents(folder), kMaps);
}

TEST(TemporaryFiles, AKilledRunsLeftoversGoWithTheNextRun)
{
    const test_support::ScratchFolder folder;
    PutFiles(folder.path(), kMaps);
    ExpectKilledRunsLeftoversGo(folder.path());
}

TEST(TemporaryFiles, ARunningRunsTemporariesStayUntilItEnds)
{
    const test_support::ScratchFolder folder;
    PutFiles(folder.path(), kMaps);
    ExpectRunningRunsTemporariesStay(folder.path());
}

// The writer's own id, as it knows it, is 1 in a process namespace of its
// own: here that is init's, which runs. A rule by process id would keep its
// leftovers for good; the lock lets them go.
TEST(TemporaryFiles, AKilledRunsIdThatNamesARunningProcessDoesNotKeepItsLeftovers)
{
    const test_support::ScratchFolder folder;
    PutFiles(folder.path(), kMaps);
    const std::string name = folder.path().string();
    int ids[2];
    ASSERT_EQ(::pipe(ids), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ids[0]);
        if (::unshare(CLONE_NEWPID) != 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t put = ::write(ids[1], &error, sizeof error);
            ::_exit(1);
        }
        const pid_t writer = ::fork();
        if (writer == 0) {
            TemporaryFiles run(name);
            std::ofstream(run.NextPath(), std::ios::binary) << "half a map";
            const int id = static_cast<int>(::getpid());
            [[maybe_unused]] const ssize_t put = ::write(ids[1], &id, sizeof id);
            ::_exit(0);  // as a kill: nothing removed
        }
        ::waitpid(writer, nullptr, 0);
        ::_exit(0);
    }
    ::close(ids[1]);
    int id = 0;
    const bool read = ::read(ids[0], &id, sizeof id) == sizeof id;
    ::close(ids[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(read);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1)
        GTEST_SKIP() << "no process namespace can be had here: " << std::strerror(id);
    ASSERT_EQ(id, 1);
    ASSERT_EQ(HiddenEntries(FolderContents(folder.path())), 2u);

    RemoveLeftovers(name);

    EXPECT_EQ(FolderContents(folder.path()), kMaps);
}

// Names no rule may take for a killed run's: they stay. Earlier versions'
// temporaries carry their writer's id and go as those versions let them go.
TEST(TemporaryFiles, OnlyWhatIsKnownToBeAKilledRunsGoes)
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string running = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool goes;
    };
    const std::vector<Case> cases = {
        {ScratchName(0), false},  // a rename's, which may hold the only copy of a map
        {".quellmir-0123456789abcdef-0.tmp", false},  // of a run without a run file: no lock to tell
        {".quellmir-import-" + dead + "-0.tmp", true},
        {".quellmir-import-" + running + "-0.tmp", false},
        {".quellmir-import-x-0.tmp", false},
        {"set.txt.quellmir-new-" + dead + "-3", true},
        {"set.txt.quellmir-new-" + running + "-0", false},
        {".quellmir-aside-" + dead + "-0", false},
        {".quellmir-rename-" + dead + "-0", false},
    };
    const test_support::ScratchFolder folder;
    Files expected = kMaps;
    PutFiles(folder.path(), kMaps);
    for (const Case& c : cases) {
        std::ofstream(folder.path() / c.name) << "kept?";
        if (!c.goes)
            expected[c.name] = "kept?";
    }

    RemoveLeftovers(folder.path().string());

    EXPECT_EQ(FolderContents(folder.path()), expected);
}

// On the FUSE file systems drives come through, the lock tells as on a
// local disk.
class FuseTemporaryFilesTest : public test_support::InFuseMount {};

TEST_P(FuseTemporaryFilesTest, KilledRunsLeftoversGoAndRunningOnesStay)
{
    Put(kMaps);
    ExpectKilledRunsLeftoversGo(mount_.path());
    ExpectRunningRunsTemporariesStay(mount_.path());
}

INSTANTIATE_TEST_SUITE_P(Drives, FuseTemporaryFilesTest,
                         ::testing::Values(test_support::FuseKind::Bindfs, test_support::FuseKind::Fat, test_support::FuseKind::Exfat,
                                           test_support::FuseKind::Ntfs),
                         [](const auto& info) { return std::string(test_support::FuseKindName(info.param)); });
#endif

}  // namespace
}  // namespace maps
