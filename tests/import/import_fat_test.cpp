// SPDX-License-Identifier: MIT
// Names that differ only in letter case, on drives that ignore case and on those that do not.
#include <gtest/gtest.h>

#include "import_fixture.h"
#include "maps/fuse_mount.h"
#include "pack_writer.h"

namespace importing::testing {

namespace {

TEST(ImportOnFat, CaseOnlyCollisionsAreOneName)
{
    const maps::testing::FuseMount fat(maps::testing::FuseKind::Fat);
    if (!fat.SkipReason().empty())
        GTEST_SKIP() << fat.SkipReason();
    const maps::testing::TempFolder downloads;
    const std::string pack = Name(downloads.path() / "pack.zip");
    WritePack(pack, PackFormat::Zip, {{"a/Alpha.mpr", Map("A")}, {"b/ALPHA.mpr", Map("B")}, {"Beta.mpr", Map("C")}});
    const std::string maps = Name(fat.path());
    std::ofstream(fat.path() / "beta.MPS") << Map("D");

    const ImportReport skipped = ImportMaps({pack}, maps, {});
    EXPECT_EQ(Lines(skipped), (std::vector<std::string>{"+ Alpha.mpr", "! ALPHA.mpr", "! Beta.mpr"}));
    ImportOptions keepBoth;
    keepBoth.keepBoth = true;
    const ImportReport kept = ImportMaps({pack}, maps, keepBoth);
    EXPECT_EQ(Lines(kept), (std::vector<std::string>{"= Alpha.mpr", "+ ALPHA-2.mpr", "+ Beta-2.mpr"}));
    EXPECT_EQ(Contents(fat.path()), (Files{{"Alpha.mpr", Map("A")}, {"ALPHA-2.mpr", Map("B")},
                                           {"Beta-2.mpr", Map("C")}, {"beta.MPS", Map("D")}}));
}

// Letters beyond ASCII fold as well, whatever the drive: on exFAT, which
// folds them itself, the second name is no failure midway, and on a local
// disk, which does not, no map comes in beside its other-case twin.
TEST(ImportOnExfat, NamesEqualUnderUnicodeFoldingAreOneName)
{
    const maps::testing::FuseMount exfat(maps::testing::FuseKind::Exfat);
    const maps::testing::TempFolder local;
    const maps::testing::TempFolder downloads;
    const std::string pack = Name(downloads.path() / "pack.zip");
    WritePack(pack, PackFormat::Zip,
              {{"café.mpr", Map("A")}, {"other/CAFÉ.mpr", Map("B")}, {"ÉCOLE.mpr", Map("C")}, {"ΣΟΦΙΑ.mps", Map("D")}});
    std::vector<std::filesystem::path> folders{local.path()};
    if (exfat.SkipReason().empty())
        folders.push_back(exfat.path());
    for (const std::filesystem::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        std::ofstream(folder / maps::testing::Utf8Path("école.mps")) << Map("E");
        std::ofstream(folder / maps::testing::Utf8Path("σοφια.mpr")) << Map("F");
        const ImportReport report = ImportMaps({pack}, Name(folder), {});
        EXPECT_EQ(Lines(report), (std::vector<std::string>{"+ café.mpr", "! CAFÉ.mpr", "! ÉCOLE.mpr", "! ΣΟΦΙΑ.mps"}));
        EXPECT_EQ(Contents(folder), (Files{{"café.mpr", Map("A")}, {"école.mps", Map("E")}, {"σοφια.mpr", Map("F")}}));
    }
    if (!exfat.SkipReason().empty())
        GTEST_SKIP() << "on the local disk only: " << exfat.SkipReason();
}

// The image holds 16 MiB: the second map no longer fits.
TEST(ImportOnFat, AFullDriveImportsNothingAndLeavesNothing)
{
    const maps::testing::FuseMount fat(maps::testing::FuseKind::Fat);
    if (!fat.SkipReason().empty())
        GTEST_SKIP() << fat.SkipReason();
    const maps::testing::TempFolder source;
    const std::string padding(9 * 1024 * 1024, ';');
    source.Write("a.mpr", Map("A") + padding);
    source.Write("b.mpr", Map("B") + padding);

    try {
        ImportMaps({Name(source.path())}, Name(fat.path()), {});
        ADD_FAILURE() << "imported";
    } catch (const ImportError& error) {
        // What was free before the first map, not what is left after it.
        const std::string message = error.what();
        EXPECT_NE(message.find("(the maps need 18.0 MiB, and 1"), std::string::npos) << message;
        EXPECT_NE(message.find(" MiB were free before the import)"), std::string::npos) << message;
    }

    EXPECT_TRUE(Contents(fat.path()).empty());
}

}  // namespace

}  // namespace importing::testing
