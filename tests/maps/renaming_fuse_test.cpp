// SPDX-License-Identifier: MIT
// Status changes on real FUSE file systems that refuse RENAME_NOREPLACE:
// through hard links (bindfs, ntfs-3g) and without them (FAT, exFAT).
#include "maps/maps.h"
#include "maps/no_replace_rename.h"
#include "error_of.h"
#include "support/fuse_mount.h"
#include "support/in_fuse_mount.h"
#include "support/scratch_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdio.h>
#include <string>
#include <vector>

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::Files;
using test_support::FuseKind;
using test_support::FuseMount;
using test_support::SaveOver;
namespace fs = std::filesystem;

// True where a rename goes in two steps, a second link under the new name and then removal of the
// old one, so a save can land between them. The other kinds claim the new name and rename onto it.
bool HasHardLinks(FuseKind kind)
{
    return kind == FuseKind::Bindfs || kind == FuseKind::Ntfs;
}

// For these kinds gamma.MPR and gamma.mpr are one file, so two files differing only in case cannot
// exist side by side.
bool IgnoresCase(FuseKind kind)
{
    return kind == FuseKind::Fat || kind == FuseKind::Exfat;
}

// Runs in the mounted folder made the current directory.
class FuseRenamingTest : public test_support::InFuseMount {};

TEST_P(FuseRenamingTest, TheFileSystemRefusesTheNoReplaceFlag)
{
    // The premise of every other test here: the fallbacks run.
    Put({{"alpha.mps", "A"}});
    // alpha.mpr does not exist, so nothing but the flag itself can make this rename fail.
    EXPECT_NE(::renameat2(AT_FDCWD, "alpha.mps", AT_FDCWD, "alpha.mpr", RENAME_NOREPLACE), 0);
    EXPECT_EQ(errno, EINVAL);
}

TEST_P(FuseRenamingTest, StatusChangesRenameWithoutReplacing)
{
    Put({{"alpha.mps", "A"}, {"beta.mpr", "B"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"}});
    EXPECT_EQ(SetMapStatus("alpha.mps", MapStatus::Enabled), "alpha.mpr");
    EXPECT_EQ(ErrorOf([] { SetMapStatus("taken.mpr", MapStatus::Disabled); }),
              "Cannot disable \"taken.mpr\": \"taken.mps\" already exists.");
    EXPECT_EQ(ErrorOf([] { SetMapStatus("gone.mps", MapStatus::Enabled); }),
              "Cannot enable \"gone.mps\": the file does not exist.");
    // taken.mpr is blocked by taken.mps, yet no exception comes out and the other two are still
    // renamed.
    SetAllStatus({"alpha.mpr", "beta.mpr", "taken.mpr"}, MapStatus::Disabled);
    EXPECT_EQ(Contents(), (Files{{"alpha.mps", "A"}, {"beta.mps", "B"}, {"taken.mpr", "T1"}, {"taken.mps", "T2"}}));
}

TEST_P(FuseRenamingTest, CaseOnlyRenameWorks)
{
    // Where case is ignored, looking up gamma.mpr finds the source itself, which must not count as
    // a name already taken.
    Put({{"gamma.MPR", "G"}});
    EXPECT_EQ(SetMapStatus("gamma.MPR", MapStatus::Enabled), "gamma.mpr");
    EXPECT_EQ(Contents(), (Files{{"gamma.mpr", "G"}}));
    if (IgnoresCase(GetParam()))
        return;
    // Where case counts, the other spelling is another file and stays.
    Put({{"omega.MPR", "O"}, {"omega.mpr", "other"}});
    EXPECT_EQ(ErrorOf([] { SetMapStatus("omega.MPR", MapStatus::Enabled); }),
              "Cannot enable \"omega.MPR\": \"omega.mpr\" already exists.");
    EXPECT_EQ(Contents(), (Files{{"gamma.mpr", "G"}, {"omega.MPR", "O"}, {"omega.mpr", "other"}}));
}

TEST_P(FuseRenamingTest, ASaveDuringTheRenameSurvives)
{
    Put({{"alpha.mps", "old"}});
    std::vector<std::string> steps;
    // The callback runs between the steps of the rename, so each step it reports is followed by a
    // fresh save over the old name.
    const RenameResult result = RenameNoReplace("alpha.mps", "alpha.mpr", [&](const char* step) {
        steps.emplace_back(step);
        EXPECT_TRUE(SaveOver("alpha.mps", "saved meanwhile"));
    });
    if (HasHardLinks(GetParam())) {
        // The old version was linked, then replaced: the save keeps the name.
        EXPECT_EQ(steps, (std::vector<std::string>{"linked", "removing"}));
        // Removing the old name now would lose the save, so the new link goes instead and
        // alpha.mpr is absent at the end.
        EXPECT_TRUE(result.replacedMeanwhile);
        EXPECT_EQ(Contents(), (Files{{"alpha.mps", "saved meanwhile"}}));
    } else {
        // The rename moves whatever the name holds at its instant: the save.
        EXPECT_EQ(steps, std::vector<std::string>{"claimed"});
        EXPECT_EQ(result.error, 0);
        EXPECT_EQ(Contents(), (Files{{"alpha.mpr", "saved meanwhile"}}));
    }
}

TEST_P(FuseRenamingTest, AFileThatTakesTheNewNameDuringTheRenameStays)
{
    Put({{"alpha.mps", "A"}});
    const RenameResult result = RenameNoReplace("alpha.mps", "alpha.mpr", [](const char*) {
        EXPECT_TRUE(SaveOver("alpha.mpr", "theirs"));
    });
    // By the first callback alpha.mpr is already the rename's own link or claim. Once another file
    // has replaced it, the rename must neither overwrite nor clean up that name, and alpha.mps
    // keeps its content.
    EXPECT_EQ(result.error, EEXIST);
    EXPECT_EQ(Contents(), (Files{{"alpha.mps", "A"}, {"alpha.mpr", "theirs"}}));
}

INSTANTIATE_TEST_SUITE_P(, FuseRenamingTest,
                         ::testing::Values(FuseKind::Bindfs, FuseKind::Fat, FuseKind::Exfat, FuseKind::Ntfs),
                         [](const auto& info) { return std::string(test_support::FuseKindName(info.param)); });

}  // namespace
}  // namespace maps
