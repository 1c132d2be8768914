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

TEST(FolderChain, RunsFromTheRootDownToTheFolder)
{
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

}  // namespace
}  // namespace maps
