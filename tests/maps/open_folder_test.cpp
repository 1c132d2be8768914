// SPDX-License-Identifier: MIT
// Calls given a folder held open act on that folder, never on the current
// directory, which the program may have changed meanwhile.
#include "maps/maps.h"
#include "maps/no_replace_rename.h"
#include "maps/open_folder.h"
#include "error_of.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifdef _WIN32
#include "maps/win32_dir.h"
#endif

namespace maps {
namespace {

using testing::ErrorOf;
using testing::Files;
using testing::FolderContents;
using testing::TempFolder;
using testing::Utf8String;
namespace fs = std::filesystem;

const std::string kMap = "[Basic]\nx\nName=Alpha\ny\n[Map]\nTheater=SNOW\na\nb\nWidth=64\nHeight=64\n";

// The maps' folder is held open, then the current directory moves to a
// decoy holding the same names, which no call may touch.
class OpenFolderTest : public ::testing::Test {
protected:
    OpenFolderTest() : previous_(fs::current_path())
    {
        fs::current_path(maps_.path());
        folder_.emplace(OpenFolder::Current("maps"));
        maps_.Write("alpha.mps", kMap);
        decoy_.Write("alpha.mps", "decoy");
        fs::current_path(decoy_.path());
    }
    ~OpenFolderTest() override { fs::current_path(previous_); }

    void ExpectDecoyUntouched() const { EXPECT_EQ(FolderContents(decoy_.path()), (Files{{"alpha.mps", "decoy"}})); }

    TempFolder maps_;
    TempFolder decoy_;
    std::optional<OpenFolder> folder_;
    fs::path previous_;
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
#ifdef _WIN32
    const Fallback fallbacks[] = {&RenameNoReplaceAt};
#else
    const Fallback fallbacks[] = {&RenameNoReplaceAt, &RenameByLinkAt, &RenameOntoClaimAt};
#endif
    for (const Fallback rename : fallbacks) {
        EXPECT_EQ(rename(DirOf(*folder_), "alpha.mps", "alpha.mpr", {}).error, 0);
        EXPECT_EQ(RenameThroughTemporaryNameAt(DirOf(*folder_), "alpha.mpr", "alpha.mps").error, 0);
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
    EXPECT_EQ(CurrentFolderPath(), Utf8String(fs::canonical(maps_.path() / "sub" / "deeper")));
#ifndef _WIN32
    // A current directory removed has no path left to give. (Windows
    // removes no folder that is current.)
    fs::remove(maps_.path() / "sub" / "deeper");
    EXPECT_EQ(CurrentFolderPath(), ".");
#endif
    EXPECT_EQ(ErrorOf([&] { folder_->Open("missing", "the missing folder"); }),
              "Cannot list the maps of the folder \"the missing folder\": No such file or directory.");
    ExpectDecoyUntouched();
}

// The root a path starts from ("/", "C:\", "\\server\share\") and the
// steps below it, as OpenFolder::Absolute and Open take them.
std::pair<std::string, std::string> RootAndRest(const fs::path& path)
{
    return {Utf8String(path.root_path()), Utf8String(path.relative_path())};
}

TEST_F(OpenFolderTest, AbsolutePathsAndTheirRootReachTheFolder)
{
    const std::string absolute = Utf8String(fs::canonical(maps_.path()));
    EXPECT_EQ(ReadMapHeader(OpenFolder::Absolute(absolute, "maps"), "alpha.mps").name, "Alpha");
    // From the root down, where the root's path ends in its separator.
    const auto [root, rest] = RootAndRest(fs::canonical(maps_.path()));
    const OpenFolder fromRoot = OpenFolder::Absolute(root, "root").Open(rest, "maps");
    EXPECT_EQ(ListFolder(fromRoot, "maps").maps.size(), 1u);
    EXPECT_EQ(SetMapStatus(fromRoot, "alpha.mps", MapStatus::Enabled), "alpha.mpr");
    EXPECT_EQ(FolderContents(maps_.path()), (Files{{"alpha.mpr", kMap}}));
    EXPECT_EQ(ErrorOf([&] { OpenFolder::Absolute(absolute + "/alpha.mpr", "a map"); }),
              "Cannot list the maps of the folder \"a map\": Not a directory.");

    ASSERT_TRUE(EnterFolder(absolute));
    EXPECT_EQ(CurrentFolderPath(), absolute);
    EXPECT_FALSE(EnterFolder(absolute + "/missing"));
    EXPECT_EQ(CurrentFolderPath(), absolute);
    ExpectDecoyUntouched();
}

// What the folder's handle holds is the folder itself: moved by another
// program, it is still the one the calls reach.
TEST_F(OpenFolderTest, AFolderMovedWhileHeldIsStillReached)
{
#ifdef _WIN32
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        GTEST_SKIP() << "Wine gives the path a folder's handle was opened with, not where the folder went";
#endif
    fs::create_directory(maps_.path() / "held");
    std::ofstream(maps_.path() / "held" / "beta.mps", std::ios::binary) << kMap;
    const OpenFolder held = folder_->Open("held", "held");
    fs::rename(maps_.path() / "held", maps_.path() / "moved");
    EXPECT_EQ(ReadMapHeader(held, "beta.mps").name, "Alpha");
    EXPECT_EQ(SetMapStatus(held, "beta.mps", MapStatus::Enabled), "beta.mpr");
    EXPECT_EQ(FolderContents(maps_.path() / "moved"), (Files{{"beta.mpr", kMap}}));
}

TEST_F(OpenFolderTest, StampsTellAnEntryThatChangedFromOneThatDidNot)
{
    const EntryStamp before = StampOf(*folder_, "alpha.mps");
    ASSERT_TRUE(before.present);
    EXPECT_EQ(before.size, kMap.size());
    EXPECT_EQ(StampOf(*folder_, "alpha.mps"), before);
    EXPECT_EQ(StampOf(Utf8String(maps_.path() / "alpha.mps")), before);
    EXPECT_TRUE(StampOf(*folder_, {}).present);
    EXPECT_FALSE(StampOf(*folder_, "missing.mpr").present);
    EXPECT_FALSE(StampOf(std::string()).present);

    maps_.Write("alpha.mps", kMap + "more");
    const EntryStamp after = StampOf(*folder_, "alpha.mps");
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size, kMap.size() + 4);
    // A rename keeps the file, and with it what identifies it.
    ASSERT_EQ(SetMapStatus(*folder_, "alpha.mps", MapStatus::Enabled), "alpha.mpr");
    EXPECT_EQ(StampOf(*folder_, "alpha.mpr").inode, after.inode);
    EXPECT_EQ(LinkTarget(*folder_, "alpha.mpr"), std::nullopt);
    EXPECT_EQ(LinkTarget(*folder_, "missing.mpr"), std::nullopt);
}

#ifdef _WIN32
TEST(Win32Paths, TheSystemsFinalPathAsWin32CallsTakeIt)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"\\\\?\\C:\\maps", L"C:\\maps"},
        {L"\\\\?\\C:\\", L"C:\\"},
        {L"\\\\?\\UNC\\server\\share\\maps", L"\\\\server\\share\\maps"},
        {L"\\\\?\\Volume{0}\\maps", L"\\\\?\\Volume{0}\\maps"},
    };
    for (const auto& [final, win32] : cases)
        EXPECT_EQ(win32::Win32PathFromFinal(final), win32);
    EXPECT_EQ(win32::FolderPrefix(L"C:\\"), L"C:\\");
    EXPECT_EQ(win32::FolderPrefix(L"\\\\server\\share"), L"\\\\server\\share\\");
}
#endif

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
