// SPDX-License-Identifier: MIT
// The plan of a set, which both programs apply, and the set file's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "maps/maps.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

namespace {

using maps::MapRename;
using Names = std::vector<std::string>;
using Renames = std::vector<MapRename>;

// Makes a folder from a row's file names, lets PlanSet and MatchesSet judge its listing against
// the row's set, and compares the plan list by list. A map is enabled as .mpr and disabled as
// .mps, and a rename swaps one ending for the other. Planning renames nothing, so a row describes
// intentions only. The last two tests leave the disk alone: they turn names into a set file's text
// with SetText and read them back with ReadSetText.
struct PlanCase {
    const char* label;
    Names files;  // the folder's entries, a folder ending in "/"; maps are listed
    Names set;
    Renames renames;
    Names missing;
    Renames enabledElsewhere;
    Renames blocked;
    bool matches;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.label;
}

class PlanSet : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanSet, RenamesExactlyWhatMakesTheEnabledMapsTheSet)
{
    const PlanCase& c = GetParam();
    const test_support::ScratchFolder folder;
    for (const std::string& name : c.files)
        if (name.ends_with('/'))
            std::filesystem::create_directory(folder.path() / test_support::Utf8Path(name));
        else
            folder.Write(name, "map");
    // The listing of "." holds bare names, which lead to these files only while the scratch folder
    // is current. Both calls must therefore come before the reset. Leaving before the checks lets
    // the folder be removed at the end.
    std::optional<test_support::CurrentDirectory> inFolder(std::in_place, folder.path());
    const std::vector<maps::MapEntry> listing = maps::ListFolder(".").maps;
    const maps::SetPlan plan = maps::PlanSet(listing, c.set);
    const bool matches = maps::MatchesSet(listing, c.set);
    inFolder.reset();

    EXPECT_EQ(plan.renames, c.renames);
    EXPECT_EQ(plan.missing, c.missing);
    EXPECT_EQ(plan.enabledElsewhere, c.enabledElsewhere);
    EXPECT_EQ(plan.blocked, c.blocked);
    // A planned rename counts once, as enabling or as disabling; blocked ones are in neither
    // count.
    EXPECT_EQ(plan.enabling + plan.disabling, plan.renames.size());
    EXPECT_EQ(matches, c.matches);
}

// In the first row c.mps in the set means the map c.mpr, so c.mps is enabled along with b.mps,
// while a.mpr, not in the set, is disabled. Renames follow the listing's order, missing names the
// set's. Rows are named by index because labels with spaces are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlanSet,
    ::testing::Values(
        PlanCase{"both ways, a disabled name standing for its enabled one",
                 {"a.mpr", "b.mps", "c.mps"}, {"b.mpr", "c.mps"},
                 {{"a.mpr", "a.mps"}, {"b.mps", "b.mpr"}, {"c.mps", "c.mpr"}}, {}, {}, {}, false},
        PlanCase{"exactly the set already", {"a.mpr", "b.mps"}, {"a.mpr"}, {}, {}, {}, {}, true},
        PlanCase{"names with no map are missing, once each, in the set's order",
                 {"a.mps"}, {"ghost.mpr", "a.mpr", "lost one.mps", "ghost.mpr"},
                 {{"a.mps", "a.mpr"}}, {"ghost.mpr", "lost one.mps"}, {}, {}, false},
        PlanCase{"a name starting with #", {"#h.mpr", "#i.mps"}, {"#i.mps"},
                 {{"#h.mpr", "#h.mps"}, {"#i.mps", "#i.mpr"}}, {}, {}, {}, false}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return "Row" + std::to_string(info.index); });

#ifndef _WIN32
// No Windows name is bytes that are not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    NotUtf8, PlanSet,
    ::testing::Values(PlanCase{"bytes that are not UTF-8", {"caf\xE9.mps", "caf\xE9.mpr.x"}, {"caf\xE9.mpr"},
                               {{"caf\xE9.mps", "caf\xE9.mpr"}}, {}, {}, {}, false}));
#endif

// The folder a.mps is not in the listing, yet it blocks a.mpr from taking that name; c.mpr is
// renamed all the same. With x.mpr already enabled, its twin x.mps counts as enabled elsewhere and
// the set still matches.
INSTANTIATE_TEST_SUITE_P(
    Taken, PlanSet,
    ::testing::Values(
        PlanCase{"a folder that is no map takes a new name, which blocks that rename alone",
                 {"a.mpr", "a.mps/", "b.mpr", "c.mpr"}, {"b.mpr"},
                 {{"c.mpr", "c.mps"}}, {}, {}, {{"a.mpr", "a.mps"}}, false},
        PlanCase{"both names of a map: the enabled one stays, the other is left",
                 {"x.mpr", "x.mps"}, {"x.mpr"}, {}, {}, {{"x.mps", "x.mpr"}}, {}, true},
        PlanCase{"a disabled map whose disabled name is taken by another",
                 {"x.mpr", "x.mps"}, {}, {}, {}, {}, {{"x.mpr", "x.mps"}}, false}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return "Row" + std::to_string(info.index); });

TEST(SetText, IsReadBackAsTheSameNamesAndFolder)
{
    std::vector<std::string> leftOut;
    const std::string text = maps::SetText({"a.mpr", "#h.mpr", "line\nfeed.mpr", "with space.mpr"}, "/maps/here", leftOut);
    // A leading # would make the line a comment, so ./ is put before it and taken off again on
    // reading. A name with a line feed cannot fit on one line and goes to leftOut.
    EXPECT_EQ(text, "# Maps folder: /maps/here\na.mpr\n./#h.mpr\nwith space.mpr\n");
    EXPECT_EQ(leftOut, Names{"line\nfeed.mpr"});
    const maps::SetFile set = maps::ReadSetText(text);
    EXPECT_EQ(set.names, (Names{"a.mpr", "#h.mpr", "with space.mpr"}));
    EXPECT_EQ(set.savedFrom, std::optional<std::string>("/maps/here"));

    // A folder whose path would break the line is not named; nor is a
    // comment further down a folder.
    EXPECT_EQ(maps::SetText({"a.mpr"}, "/two\nlines", leftOut), "a.mpr\n");
    EXPECT_EQ(maps::ReadSetText("a.mpr\n# Maps folder: /x\n").savedFrom, std::nullopt);
    // The CR of a Windows line ending is not part of the folder's path.
    EXPECT_EQ(maps::ReadSetText("# Maps folder: /x\r\n").savedFrom, std::optional<std::string>("/x"));
}

TEST(SetText, RefusesALineLongerThanAnyName)
{
    const std::string line(maps::kMaxSetLineBytes + 1, 'x');
    try {
        maps::ReadSetText("a.mpr\n" + line + "\n");
        // Without this, a call that threw nothing would pass unnoticed.
        FAIL() << "a line of " << line.size() << " bytes was taken";
    } catch (const maps::MapError& error) {
        EXPECT_EQ(error.reason(), "line 2 is longer than 4,096 bytes, which no map's name is");
        // The error may carry just the beginning of so long a line.
        EXPECT_TRUE(line.starts_with(error.file()));
    }
    // Exactly 4,096 bytes are still a name, here also without a line feed at the end.
    EXPECT_EQ(maps::ReadSetText(std::string(maps::kMaxSetLineBytes, 'y')).names.size(), 1u);
}

}  // namespace
