// SPDX-License-Identifier: MIT
// Calls given a folder held open act on that folder, never on the current
// directory, which the program may have changed meanwhile.
#include "maps/maps.h"
#include "maps/no_replace_rename.h"
#include "error_of.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::Files;
using test_support::FolderContents;
using test_support::ScratchFolder;
namespace fs = std::filesystem;

const std::string kMap = "[Basic]\nx\nName=Alpha\ny\n[Map]\nTheater=SNOW\na\nb\nWidth=64\nHeight=64\n";

// The maps' folder is held open, then the current directory moves to a
// decoy holding the same names, which no call may touch.
class OpenFolderTest : public ::testing::Test {
protected:
    OpenFolderTest()
    {
        current_.emplace(maps_.path());
        folder_.emplace(OpenFolder::Current("maps"));
        maps_.Write("alpha.mps", kMap);
        decoy_.Write("alpha.mps", "decoy");
        current_.reset();
        current_.emplace(decoy_.path());
    }

    void ExpectDecoyUntouched() const { EXPECT_EQ(FolderContents(decoy_.path()), (Files{{"alpha.mps", "decoy"}})); }

    ScratchFolder maps_;
    ScratchFolder decoy_;
    std::optional<OpenFolder> folder_;
    std::optional<test_support::CurrentDirectory> current_;
};

TEST_F(OpenFolderTest, ReadsListsAndRenamesInTheHeldFolder)
{
    maps_.Write("beta.mpr", kMap);
    const FolderListing listing = ListFolder(*folder_, "maps");
    ASSERT_EQ(listing.maps.size(), 2u);
    EXPECT_EQ(listing.maps[0].fileName, "alpha.mps");
    EXPECT_EQ(MapFileSize(*folder_, "alpha.mps"), kMap.size());
    EXPECT_EQ(ReadMapHeader(*folder_, "alpha.mps").name, "Alpha");
    EXPECT_EQ(ReadMapText(*folder_, "alpha.mps", kMaxMapTextBytes), kMap);
    // A large text comes in pieces, each one progress.
    const std::string large = kMap + std::string(3 * 1024 * 1024, 'x');
    maps_.Write("large.mpr", large);
    int pieces = 0;
    EXPECT_EQ(ReadMapText(*folder_, "large.mpr", kMaxMapTextBytes, [&] { ++pieces; }), large);
    EXPECT_GE(pieces, 4);
    std::filesystem::remove(maps_.path() / "large.mpr");

    MapSearch search;
    search.criteria.namePattern = "alpha";
    const std::vector<SearchResult> results = SearchMaps(*folder_, listing.maps, search);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].matched);

    EXPECT_EQ(SetMapStatus(*folder_, "alpha.mps", MapStatus::Enabled), "alpha.mpr");
    std::size_t reported = 0;
    SetAllStatusRenames(*folder_, {"alpha.mpr", "beta.mpr"}, MapStatus::Disabled,
                        [&](std::size_t index, std::size_t count) {
                            reported += index < count;
                            return true;
                        });
    EXPECT_EQ(reported, 2u);
    EXPECT_EQ(FolderContents(maps_.path()), (Files{{"alpha.mps", kMap}, {"beta.mps", kMap}}));
    ExpectDecoyUntouched();
}

// Each fallback has steps of its own (links, claims, names moved aside):
// every one of them must stay in the held folder.
TEST_F(OpenFolderTest, EveryRenameFallbackStaysInTheHeldFolder)
{
    using Fallback = RenameResult (*)(platform::Dir, const std::string&, const std::string&, const RenameSeam&);
    const Fallback fallbacks[] = {&RenameNoReplaceAt, &RenameByLinkAt, &RenameOntoClaimAt};
    for (const Fallback rename : fallbacks) {
        EXPECT_EQ(rename(folder_->descriptor(), "alpha.mps", "alpha.mpr", {}).error, 0);
        EXPECT_EQ(RenameThroughTemporaryNameAt(folder_->descriptor(), "alpha.mpr", "alpha.mps").error, 0);
        EXPECT_EQ(FolderContents(maps_.path()), (Files{{"alpha.mps", kMap}}));
        ExpectDecoyUntouched();
    }
}

TEST_F(OpenFolderTest, OpensSubfoldersStepByStepAndMakesThemCurrent)
{
    fs::create_directories(maps_.path() / "sub" / "deeper");
    const OpenFolder deeper = folder_->Open("sub/deeper", "deeper");
    const OpenFolder back = deeper.Open("../..", "maps");
    EXPECT_EQ(ReadMapHeader(back, "alpha.mps").name, "Alpha");
    deeper.MakeCurrent("deeper");
    EXPECT_EQ(fs::current_path(), fs::canonical(maps_.path() / "sub" / "deeper"));
    EXPECT_EQ(CurrentFolderPath(), fs::canonical(maps_.path() / "sub" / "deeper").string());
    // A current directory removed has no path left to give.
    fs::remove(maps_.path() / "sub" / "deeper");
    EXPECT_EQ(CurrentFolderPath(), ".");
    EXPECT_EQ(ErrorOf([&] { folder_->Open("missing", "the missing folder"); }),
              "Cannot list the maps of the folder \"the missing folder\": No such file or directory.");
    ExpectDecoyUntouched();
}

#ifndef NDEBUG
// A thread a shown window marked asks no folder anything: in debug builds the
// process ends at the first call, also through a folder held open, and the
// thread is free again once the window unmarks it.
TEST_F(OpenFolderTest, AMarkedWindowThreadEndsTheProcessAtAFolderCall)
{
    const auto onMarkedThread = [](const auto& call) {
        KeepFolderCallsOffThisThread(true);
        call();
    };
    EXPECT_DEATH(onMarkedThread([&] { ListFolder(*folder_, "maps"); }), "on the window's thread");
    EXPECT_DEATH(onMarkedThread([&] { RenameAsWhole(*folder_, RenameRun{{}, {{"alpha.mps", "alpha.mpr"}}, false, {}}); }),
                 "on the window's thread");
    EXPECT_DEATH(onMarkedThread([] { OpenFolder::Current("."); }), "on the window's thread");
    KeepFolderCallsOffThisThread(true);
    KeepFolderCallsOffThisThread(false);
    EXPECT_EQ(ListFolder(*folder_, "maps").maps.size(), 1u);
}
#endif

}  // namespace
}  // namespace maps
