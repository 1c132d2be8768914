// SPDX-License-Identifier: MIT
// Runs of renames raced by another program, killed midway, and the journal
// they leave: the folder ends exactly as before the run or as after it, and
// no file another program wrote is lost.
#include "maps/maps.h"
#include "error_of.h"
#include "support/current_directory.h"
#include "support/in_fuse_mount.h"
#include "support/killed_child.h"
#include "support/scratch_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <thread>
#include <random>
#include <string>
#include <vector>

namespace maps {
namespace {

using test_support::ChildEnd;
using test_support::ChildSteps;
using testing::ErrorOf;
using test_support::Files;
using test_support::RunInChild;
using test_support::SaveOver;
using test_support::ScratchFolder;
namespace fs = std::filesystem;

const std::string kJournal(kJournalName);

Files Maps(int count, const char* extension)
{
    Files files;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "m%03d.%s", i, extension);
        files[name] = "map " + std::to_string(i) + "\n";
    }
    return files;
}

std::vector<MapRename> Disabling(const Files& files)
{
    std::vector<MapRename> renames;
    for (const auto& [name, content] : files)
        renames.push_back({name, NameForStatus(name, MapStatus::Disabled)});
    return renames;
}

// In a fresh folder made the current directory.
class JournalTest : public ::testing::Test {
protected:
    void Reset(const Files& files) const
    {
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            fs::remove_all(entry.path());
        test_support::Put(folder_.path(), files);
    }
    // Folders too, so that a planted one shows.
    Files Contents() const
    {
        Files files;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            std::string& content = files[entry.path().filename().string()];
            if (entry.is_symlink())
                content = "(link)";
            else if (entry.is_directory())
                content = "(folder)";
            else
                content.assign(std::istreambuf_iterator<char>(std::ifstream(entry.path(), std::ios::binary).rdbuf()), {});
        }
        return files;
    }

    ScratchFolder folder_;
    const test_support::CurrentDirectory inFolder_{folder_.path()};
};

// Another program saves over a map the run renamed, and then takes the name
// of a later one: the run's undo must leave that program's file as it is.
TEST_F(JournalTest, AnUndoTakesBackOnlyTheFilesItRenamed)
{
    const Files before{{"a.mpr", "A"}, {"b.mpr", "B"}, {"c.mpr", "C"}};
    const std::vector<MapRename> renames{{"a.mpr", "a.mps"}, {"b.mpr", "b.mps"}, {"c.mpr", "c.mps"}};
    const std::string replaced =
        "Cannot rename \"c.mpr\" to \"c.mps\": \"c.mps\" already exists. Not every rename already made could be "
        "undone. \"a.mps\" was replaced by another program's file meanwhile, which stays as it is.";
    struct Race {
        const char* what;
        std::function<void()> beforeLastRename;  // then c.mps is taken, which fails the run
        std::function<void()> atUndo;            // after the first take-back (b's), before a's
        Files after;
        std::string error;
    };
    const auto saveOverA = [] { SaveOver("a.mps", "theirs"); };
    const Race races[] = {
        {"a renamed map saved over", saveOverA, {},
         {{"a.mps", "theirs"}, {"b.mpr", "B"}, {"c.mpr", "C"}, {"c.mps", "taken"}}, replaced},
        {"a renamed map saved over while the undo runs", {}, saveOverA,
         {{"a.mps", "theirs"}, {"b.mpr", "B"}, {"c.mpr", "C"}, {"c.mps", "taken"}}, replaced},
        {"an old name taken before the undo gives it back", [&] { folder_.Write("a.mpr", "new"); }, {},
         {{"a.mps", "A"}, {"a.mpr", "new"}, {"b.mpr", "B"}, {"c.mpr", "C"}, {"c.mps", "taken"}},
         "Cannot rename \"c.mpr\" to \"c.mps\": \"c.mps\" already exists. Not every rename already made could be "
         "undone. Cannot rename \"a.mps\" to \"a.mpr\": \"a.mpr\" already exists."},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.what);
        Reset(before);
        const auto proceed = [&](std::size_t index, std::size_t) {
            if (index == 2) {
                if (race.beforeLastRename)
                    race.beforeLastRename();
                folder_.Write("c.mps", "taken");
            }
            return true;
        };
        const auto done = [&](const MapRename& rename) {
            if (race.atUndo && rename.from == "b.mps")
                race.atUndo();
        };
        EXPECT_EQ(ErrorOf([&] { RenameAsWhole(renames, proceed, done); }), race.error);
        EXPECT_EQ(Contents(), race.after) << "every file another program wrote is there, and no journal";
    }
}

// A child carries a run and is killed at each of its steps in turn, and at
// random moments; the next change then finds the folder exactly as before
// the run or as after it, with nothing of the run's own left.
TEST_F(JournalTest, AKilledRunIsTakenBackByTheNextChange)
{
    struct Kind {
        const char* what;
        bool whole;
    };
    const Files before = Maps(40, "mpr");
    const Files after = Maps(40, "mps");
    std::mt19937 random(20270103);
    for (const Kind kind : {Kind{"whole or nothing", true}, Kind{"each failure skipped", false}}) {
        SCOPED_TRACE(kind.what);
        const auto run = [&](ChildSteps& steps) {
            const RenameProgress step = [&](std::size_t, std::size_t) {
                steps.Step();
                return true;
            };
            if (kind.whole)
                RenameAsWhole(Disabling(before), step);
            else
                RenameEach({{}, Disabling(before), false, {}}, step);
        };
        // At every step, then at random moments from the first rename on.
        std::vector<std::pair<long, long>> kills;
        for (long step = 0; step < 40; ++step)
            kills.push_back({step, -1});
        for (int i = 0; i < 60; ++i)
            kills.push_back({-1, std::uniform_int_distribution<long>(0, 2000)(random)});
        for (const auto& [atStep, afterMicroseconds] : kills) {
            SCOPED_TRACE("killed at step " + std::to_string(atStep) + ", or after " +
                         std::to_string(afterMicroseconds) + " microseconds");
            Reset(before);
            const ChildEnd end = RunInChild(run, atStep, afterMicroseconds);
            if (atStep >= 0) {
                ASSERT_EQ(end, ChildEnd::Killed);
            }
            const std::optional<InterruptedChange> change = RecoverInterruptedChange();
            const Files now = Contents();
            if (end == ChildEnd::Killed && atStep >= 0) {
                ASSERT_EQ(now, before) << "killed after " << atStep << " renames";
                ASSERT_TRUE(change);
                EXPECT_EQ(change->undone.size(), static_cast<std::size_t>(atStep));
            } else {
                ASSERT_TRUE(now == before || now == after) << now.size() << " files";
            }
        }
    }
}

// The journal names what each file is, not only its name: a file another
// program put under a renamed name before the next change stays.
TEST_F(JournalTest, TheTakeBackLeavesAFileAnotherProgramChangedSince)
{
    const Files before{{"a.mpr", "A"}, {"b.mpr", "B"}, {"c.mpr", "C"}};
    Reset(before);
    ASSERT_EQ(RunInChild([&](ChildSteps& steps) {
                  RenameAsWhole(Disabling(before), [&](std::size_t, std::size_t) {
                      steps.Step();
                      return true;
                  });
              },
                         2),
              ChildEnd::Killed);
    ASSERT_TRUE(SaveOver("b.mps", "theirs, longer than B"));
    const std::optional<InterruptedChange> change = RecoverInterruptedChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->undone, (std::vector<MapRename>{{"a.mps", "a.mpr"}}));
    EXPECT_EQ(change->kept, (std::vector<std::string>{"b.mps"}));
    EXPECT_EQ(Contents(), (Files{{"a.mpr", "A"}, {"b.mps", "theirs, longer than B"}, {"c.mpr", "C"}}));
}

// While a run holds the journal, another change waits a moment and then
// refuses; check sees the run under way.
TEST_F(JournalTest, AJournalHeldByALiveWriterRefusesOtherChanges)
{
    Reset({{"a.mpr", "A"}, {"b.mpr", "B"}});
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    ChildEnd end = ChildEnd::Killed;
    std::thread writer([&] {
        end = RunInChild(
            [&](ChildSteps&) {
                ::close(release[1]);
                RenameAsWhole(std::vector<MapRename>{{"a.mpr", "a.mps"}}, [&](std::size_t, std::size_t) {
                    char byte = 0;
                    [[maybe_unused]] const ssize_t got = ::read(release[0], &byte, 1);
                    return true;
                });
            },
            -1);
    });
    // The writer has taken the journal once the file holds its plan.
    while (!fs::exists(kJournal) || fs::file_size(kJournal) == 0)
        std::this_thread::yield();
    EXPECT_EQ(FindJournal(), JournalState::UnderWay);
    EXPECT_EQ(ErrorOf([] { RecoverInterruptedChange(); }),
              "Cannot change the folder \".\": another change is under way there. Nothing was renamed.");
    EXPECT_EQ(ErrorOf([] { SetAllStatus({"b.mpr"}, MapStatus::Disabled); }),
              "Cannot change the folder \".\": another change is under way there. Nothing was renamed.");
    EXPECT_TRUE(fs::exists("b.mpr"));
    // Let go, the writer ends its run and removes its journal.
    ::close(release[1]);
    writer.join();
    ::close(release[0]);
    EXPECT_EQ(end, ChildEnd::Exited);
    EXPECT_EQ(FindJournal(), JournalState::None);
    EXPECT_EQ(Contents(), (Files{{"a.mps", "A"}, {"b.mpr", "B"}}));
}

// A journal is input from the folder: one that names a file outside it, a
// link, or anything this program did not write is left as it is, and no
// change goes on.
TEST_F(JournalTest, AJournalNotToTrustIsLeftAlone)
{
    const ScratchFolder outside;
    const std::string victim = outside.Write("x.mps", "outside");
    const std::string header = "quellmir rename journal 1\nhost h\nboot b\nkind whole\n";
    struct Planted {
        const char* what;
        std::function<void()> plant;
        std::string why;
        JournalState found;  // what check sees, without reading it
    };
    const Planted planted[] = {
        {"a rename out of the folder",
         [&] { std::ofstream(kJournal) << header << "rename x.mps ../x.mpr 7 0 -\nready\n"; },
         "line 5 names a file that is not a map of the folder", JournalState::Interrupted},
        {"a rename of a file that is no map",
         [&] { std::ofstream(kJournal) << header << "rename notes.txt a.mpr 1 0 -\nready\n"; },
         "line 5 names a file that is not a map of the folder", JournalState::Interrupted},
        {"some other file", [&] { std::ofstream(kJournal) << "hello\n"; }, "its first line is not a journal's",
         JournalState::Interrupted},
        {"a link", [&] { fs::create_symlink(victim, kJournal); }, "it is not a regular file", JournalState::NotOurs},
        {"a folder", [&] { fs::create_directory(kJournal); }, "it is not a regular file", JournalState::NotOurs},
    };
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.what);
        Reset({{"a.mps", "A"}});
        p.plant();
        const Files there = Contents();
        EXPECT_EQ(FindJournal(), p.found);
        const std::string refusal = "Cannot change the folder \".\": its file \"" + kJournal +
                                    "\" is not a journal of this program's to trust (" + p.why +
                                    "), so it was left as it is. Nothing was renamed.";
        EXPECT_EQ(ErrorOf([] { RecoverInterruptedChange(); }), refusal);
        EXPECT_EQ(ErrorOf([] { RenameAsWhole(std::vector<MapRename>{{"a.mps", "a.mpr"}}); }), refusal);
        EXPECT_EQ(Contents(), there);
        EXPECT_EQ(test_support::FolderContents(outside.path()), (Files{{"x.mps", "outside"}}));
    }
}

#ifdef __linux__
// On the FUSE file systems our users' drives come through, the lock and the
// take-back hold as on a local disk; on a full drive no run renames anything.
class FuseJournalTest : public test_support::InFuseMount {
protected:
    void Reset(const Files& files) const
    {
        for (const auto& entry : fs::directory_iterator(mount_.path()))
            fs::remove_all(entry.path());
        Put(files);
    }
};

TEST_P(FuseJournalTest, AKilledRunIsTakenBack)
{
    const Files before = Maps(12, "mpr");
    for (const long step : {1L, 6L, 11L}) {
        SCOPED_TRACE(step);
        Reset(before);
        ASSERT_EQ(RunInChild(
                      [&](ChildSteps& steps) {
                          RenameEach({{}, Disabling(before), false, {}}, [&](std::size_t, std::size_t) {
                              steps.Step();
                              return true;
                          });
                      },
                      step),
                  ChildEnd::Killed);
        EXPECT_EQ(FindJournal(), JournalState::Interrupted);
        const std::optional<InterruptedChange> change = RecoverInterruptedChange();
        ASSERT_TRUE(change);
        EXPECT_EQ(change->undone.size(), static_cast<std::size_t>(step));
        EXPECT_EQ(test_support::FolderContents(mount_.path()), before);
    }
}

class FullDriveJournalTest : public FuseJournalTest {};

TEST_P(FullDriveJournalTest, NothingIsRenamed)
{
    Reset({{"a.mpr", "A"}, {"b.mpr", "B"}});
    // One large file, then small ones into what space is left, until none fits.
    const auto fill = [&](const std::string& name, std::size_t block) {
        std::ofstream file(mount_.path() / name, std::ios::binary);
        const std::string bytes(block, 'x');
        while (file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush()) {
        }
        return file.tellp() > 0;
    };
    fill("filler", 1 << 16);
    for (int crumb = 0; fill("crumb" + std::to_string(crumb), 512); ++crumb) {
    }
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(mount_.path()))
        before.push_back(entry.path().filename().string());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(ErrorOf([] { SetAllStatus({"a.mpr", "b.mpr"}, MapStatus::Disabled); }),
              "Cannot change the folder \".\": its journal cannot be written (No space left on device). Nothing was "
              "renamed.");
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(mount_.path()))
        after.push_back(entry.path().filename().string());
    std::sort(after.begin(), after.end());
    EXPECT_TRUE(after == before) << "no map renamed, no journal left";
}

INSTANTIATE_TEST_SUITE_P(Drives, FuseJournalTest,
                         ::testing::Values(test_support::FuseKind::Bindfs, test_support::FuseKind::Fat, test_support::FuseKind::Exfat,
                                           test_support::FuseKind::Ntfs),
                         [](const auto& info) { return std::string(test_support::FuseKindName(info.param)); });
// One small drive that says what a full one says.
INSTANTIATE_TEST_SUITE_P(Exfat, FullDriveJournalTest, ::testing::Values(test_support::FuseKind::Exfat),
                         [](const auto& info) { return std::string(test_support::FuseKindName(info.param)); });
#endif

}  // namespace
}  // namespace maps
