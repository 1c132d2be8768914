// SPDX-License-Identifier: MIT
#include "maps/maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maps {
namespace {

// Each step as "name=path".
std::vector<std::string> Steps(const std::vector<FolderStep>& chain)
{
    std::vector<std::string> steps;
    for (const FolderStep& step : chain)
        steps.push_back(step.name + "=" + step.path);
    return steps;
}

// The last step carries the path of the folder itself, and each step before it the path of its
// parent.
TEST(FolderChain, RunsFromTheRootDownToTheFolder)
{
    // Paths are rebuilt from the names, not cut from the input, so "//srv//maps/" gives "/srv" and
    // "/srv/maps". A path with no leading slash stays whole as a single step, and an empty one
    // becomes ".".
    const struct {
        const char* path;
        std::vector<std::string> steps;
    } cases[] = {
        {"/", {"/=/"}},
        {"/home", {"/=/", "home=/home"}},
        {"/home/player/Maps", {"/=/", "home=/home", "player=/home/player", "Maps=/home/player/Maps"}},
        {"//srv//maps/", {"/=/", "srv=/srv", "maps=/srv/maps"}},  // empty steps are no folders
        {"/with space/caf\xC3\xA9", {"/=/", "with space=/with space", "caf\xC3\xA9=/with space/caf\xC3\xA9"}},
        {"maps/here", {"maps/here=maps/here"}},  // no root to start from
        {"", {".=."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Steps(FolderChain(c.path)), c.steps) << c.path;
}

TEST(PathBelow, JoinsWithOneSeparator)
{
    // A separator is added when the folder has a name but no slash at its end. An empty folder
    // gets none, as "/Maps" would turn a relative path into one from the root.
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/", "home", "/home"},
        {"/home", "Maps", "/home/Maps"},
        {"/home/", "Maps", "/home/Maps"},
        {"", "Maps", "Maps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathBelow(c.folder, c.name), c.path) << c.folder << " + " << c.name;
}

TEST(WayFrom, LeadsWhereTheFolderListTakesTheUser)
{
    // In these cases fromRoot is true where the way itself steps back from an absolute folder; the
    // ".." inside "/home/./player/../guest" belongs to the folder and does not count. For a
    // relative start, "maps" with "../.." goes to "." and then to "..", and fromRoot stays false.
    const struct {
        const char* folder;
        const char* way;
        const char* path;
        bool fromRoot;
    } cases[] = {
        {"/home/player", "Maps", "/home/player/Maps", false},
        {"/home/player", "..", "/home", true},
        {"/home/player", "../..", "/", true},
        {"/home", "../../..", "/", true},  // nothing above the root
        {"/", "..", "/", true},
        {"/", "home", "/home", false},
        {"/home/", "Maps/", "/home/Maps", false},
        {"//srv//maps/", "..", "/srv", true},
        {"/home/./player/../guest", ".", "/home/guest", false},
        // Names that only begin like a step back are names.
        {"/home", "..Maps", "/home/..Maps", false},
        {"/home", "...", "/home/...", false},
        {"/home/player", "./..", "/home", true},
        // Without a root the way stays relative, and may climb above its start.
        {".", "Maps", "Maps", false},
        {".", "..", "..", false},
        {"maps", "../..", "..", false},
        {"maps/sub", "../x", "maps/x", false},
        {".", ".", ".", false},
    };
    for (const auto& c : cases) {
        const FolderWay way = WayFrom(c.folder, c.way);
        EXPECT_EQ(way.path, c.path) << c.folder << " + " << c.way;
        EXPECT_EQ(way.fromRoot, c.fromRoot) << c.folder << " + " << c.way;
    }
}

}  // namespace
}  // namespace maps
