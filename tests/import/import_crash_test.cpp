// SPDX-License-Identifier: MIT
// An import killed midway: the next change of the folder finds it exactly as
// before the import or as after it, with no temporary file or journal left.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "import_fixture.h"
#include "support/killed_child.h"

namespace importing::testing {

namespace {

using test_support::ChildEnd;
using test_support::ChildSteps;
using test_support::RunInChild;

TEST(ImportKilled, TheNextChangeTakesItBackOrFindsItWhole)
{
    const test_support::ScratchFolder source;
    Files incoming;
    for (int i = 0; i < 200; ++i)
        incoming["pack/m" + std::to_string(i) + ".mpr"] = Map("M" + std::to_string(i));
    Put(source.path(), incoming);
    const Files before{{"mine.mpr", Map("Mine")}};
    Files after = before;
    for (const auto& [name, bytes] : incoming)
        after[name.substr(5)] = bytes;

    std::mt19937 random(20270103);
    std::vector<std::pair<long, long>> kills;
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
        if (atStep >= 0) {
            ASSERT_EQ(end, ChildEnd::Killed);
        }
        // The next change: here an import of nothing.
        const ImportReport next = ImportMaps({}, Utf8String(folder.path()), {});
        const Files now = TreeContents(folder.path());
        if (atStep >= 0) {
            ASSERT_TRUE(now == before) << now.size() << " files";
            ASSERT_TRUE(next.recovered);
            EXPECT_EQ(next.recovered->undone.size(), static_cast<std::size_t>(atStep));
        } else {
            ASSERT_TRUE(now == before || now == after) << now.size() << " files";
        }
    }
}

}  // namespace

}  // namespace importing::testing
