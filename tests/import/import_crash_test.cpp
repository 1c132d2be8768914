// SPDX-License-Identifier: MIT
// An import killed midway: the next change of the folder finds it exactly as
// before the import or as after it, with no temporary file or journal left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <random>

#include "import_fixture.h"
#include "support/killed_child.h"
#include "support/running_child.h"

namespace importing::testing {

namespace {

using test_support::ChildEnd;
using test_support::ChildSteps;
using test_support::RunInChild;
using test_support::RunningChild;

// Runs imports in child processes and stops them partway, then uses an import of nothing in the
// parent as the next change of the same folder. A killed child must have its renames undone, while
// one that is merely paused must be left alone and still finish. Both tests work out the finished
// folder by hand, from the map already there plus the incoming ones, and compare whole trees, so a
// stray temporary or journal fails them too.
TEST(ImportKilled, TheNextChangeTakesItBackOrFindsItWhole)
{
    const test_support::ScratchFolder source;
    Files incoming;
    for (int i = 0; i < 200; ++i)
        incoming["pack/m" + std::to_string(i) + ".mpr"] = Map("M" + std::to_string(i));
    Put(source.path(), incoming);
    const Files before{{"mine.mpr", Map("Mine")}};
    Files after = before;
    // Drops the five characters of "pack/": pack/m0.mpr is expected as m0.mpr.
    for (const auto& [name, bytes] : incoming)
        after[name.substr(5)] = bytes;

    std::mt19937 random(20270103);
    std::vector<std::pair<long, long>> kills;
    // The step is the number of renames let through: 0 dies before the first, 199 before the last
    // of the 200. A -1 marks the kind of kill a pair does not use.
    for (const long step : {0L, 1L, 2L, 100L, 198L, 199L})
        kills.push_back({step, -1});
    for (int i = 0; i < 40; ++i)
        kills.push_back({-1, std::uniform_int_distribution<long>(0, 20000)(random)});
    for (const auto& [atStep, afterMicroseconds] : kills) {
        SCOPED_TRACE("killed before rename " + std::to_string(atStep) + ", or after " +
                     std::to_string(afterMicroseconds) + " microseconds");
        const test_support::ScratchFolder folder;
        Put(folder.path(), before);
        const ChildEnd end = RunInChild(
            [&](ChildSteps& steps) {
                ImportOptions options;
                options.beforeRename = [&](const std::string&) { steps.Step(); };
                ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
            },
            atStep, afterMicroseconds);
        // A timed kill may come too late to catch the import, so only a kill by step has a certain
        // end.
        if (atStep >= 0) {
            ASSERT_EQ(end, ChildEnd::Killed);
        }
        // The next change: here an import of nothing.
        const ImportReport next = ImportMaps({}, Utf8String(folder.path()), {});
        const Files now = TreeContents(folder.path());
        if (atStep >= 0) {
            ASSERT_TRUE(now == before) << now.size() << " files";
            ASSERT_TRUE(next.recovered);
            // Killed at step 100, the import has made 100 renames, and exactly those must be
            // undone.
            EXPECT_EQ(next.recovered->undone.size(), static_cast<std::size_t>(atStep));
        } else {
            // The delay can fall before, during or after the renames, so either whole state
            // passes, but a mixture of the two does not.
            ASSERT_TRUE(now == before || now == after) << now.size() << " files";
        }
    }
}

std::size_t HiddenEntries(const Files& files)
{
    return static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(), [](const auto& file) { return file.first.starts_with("."); }));
}

// An import under way in another process, held while it writes its
// temporaries: an import meanwhile leaves them, and the first one then ends
// as if it had been alone.
TEST(ImportUnderWay, AnotherImportMeanwhileLeavesItsTemporaries)
{
    const test_support::ScratchFolder source;
    Files incoming;
    for (int i = 0; i < 5; ++i)
        incoming["pack/m" + std::to_string(i) + ".mpr"] = Map("M" + std::to_string(i));
    Put(source.path(), incoming);
    const test_support::ScratchFolder folder;
    const Files before{{"mine.mpr", Map("Mine")}};
    Put(folder.path(), before);
    Files after = before;
    for (const auto& [name, bytes] : incoming)
        after[name.substr(5)] = bytes;

    RunningChild importing([&](const RunningChild::Hold& hold) {
        ImportOptions options;
        bool held = false;
        options.progress = [&](std::size_t entriesRead) {
            // The count stays at 3 or more for later entries; the exchange makes only the first
            // such call hold.
            if (entriesRead >= 3 && !std::exchange(held, true))
                hold();
            return true;
        };
        ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
    });
    ASSERT_TRUE(importing.holding());
    const Files during = TreeContents(folder.path());
    ASSERT_GE(HiddenEntries(during), 2u) << "its run file and a temporary at least";

    const ImportReport meanwhile = ImportMaps({}, Utf8String(folder.path()), {});

    EXPECT_FALSE(meanwhile.recovered);
    // The temporaries belong to a live process, so the tree must match the snapshot taken while it
    // was held.
    EXPECT_EQ(TreeContents(folder.path()), during);
    ASSERT_TRUE(importing.Release());
    EXPECT_EQ(TreeContents(folder.path()), after);
}

}  // namespace

}  // namespace importing::testing
