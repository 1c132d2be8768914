// SPDX-License-Identifier: MIT
// Names that differ only in letter case, on drives that ignore case and on those that do not.
#include <gtest/gtest.h>

#include <fstream>

#include "import_fixture.h"
#include "support/fuse_mount.h"
#include "pack_writer.h"

namespace importing::testing {

namespace {

TEST(ImportOnFat, CaseOnlyCollisionsAreOneName)
{
    const test_support::FuseMount fat(test_support::FuseKind::Fat);
    if (!fat.SkipReason().empty())
        GTEST_SKIP() << fat.SkipReason();
    const test_support::ScratchFolder downloads;
    const std::string pack = Utf8String(downloads.path() / "pack.zip");
    WritePack(pack, PackFormat::Zip, {{"a/Alpha.mpr", Map("A")}, {"b/ALPHA.mpr", Map("B")}, {"Beta.mpr", Map("C")}});
    const std::string maps = Utf8String(fat.path());
    std::ofstream(fat.path() / "beta.MPS") << Map("D");

    const ImportReport skipped = ImportMaps({pack}, maps, {});
    EXPECT_EQ(Lines(skipped), (std::vector<std::string>{"+ Alpha.mpr", "! ALPHA.mpr", "! Beta.mpr"}));
    ImportOptions keepBoth;
    keepBoth.keepBoth = true;
    const ImportReport kept = ImportMaps({pack}, maps, keepBoth);
    EXPECT_EQ(Lines(kept), (std::vector<std::string>{"= Alpha.mpr", "+ ALPHA-2.mpr", "+ Beta-2.mpr"}));
    EXPECT_EQ(TreeContents(fat.path()), (Files{{"Alpha.mpr", Map("A")}, {"ALPHA-2.mpr", Map("B")},
                                           {"Beta-2.mpr", Map("C")}, {"beta.MPS", Map("D")}}));
}

// Letters beyond ASCII fold as well, whatever the drive: on exFAT, which
// folds them itself, the second name is no failure midway, and on a local
// disk, which does not, no map comes in beside its other-case twin.
TEST(ImportOnExfat, NamesEqualUnderUnicodeFoldingAreOneName)
{
    const test_support::FuseMount exfat(test_support::FuseKind::Exfat);
    const test_support::ScratchFolder local;
    const test_support::ScratchFolder downloads;
    const std::string pack = Utf8String(downloads.path() / "pack.zip");
    WritePack(pack, PackFormat::Zip,
              {{"café.mpr", Map("A")}, {"other/CAFÉ.mpr", Map("B")}, {"ÉCOLE.mpr", Map("C")}, {"ΣΟΦΙΑ.mps", Map("D")}});
    std::vector<std::filesystem::path> folders{local.path()};
    if (exfat.SkipReason().empty())
        folders.push_back(exfat.path());
    for (const std::filesystem::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        std::ofstream(folder / test_support::Utf8Path("école.mps")) << Map("E");
        std::ofstream(folder / test_support::Utf8Path("σοφια.mpr")) << Map("F");
        const ImportReport report = ImportMaps({pack}, Utf8String(folder), {});
        EXPECT_EQ(Lines(report), (std::vector<std::string>{"+ café.mpr", "! CAFÉ.mpr", "! ÉCOLE.mpr", "! ΣΟΦΙΑ.mps"}));
        EXPECT_EQ(TreeContents(folder), (Files{{"café.mpr", Map("A")}, {"école.mps", Map("E")}, {"σοφια.mpr", Map("F")}}));
    }
    if (!exfat.SkipReason().empty())
        GTEST_SKIP() << "on the local disk only: " << exfat.SkipReason();
}

// The image holds 16 MiB: the second map no longer fits.
TEST(ImportOnFat, AFullDriveImportsNothingAndLeavesNothing)
{
    const test_support::FuseMount fat(test_support::FuseKind::Fat);
    if (!fat.SkipReason().empty())
        GTEST_SKIP() << fat.SkipReason();
    const test_support::ScratchFolder source;
    const std::string padding(9 * 1024 * 1024, ';');
    source.Write("a.mpr", Map("A") + padding);
    source.Write("b.mpr", Map("B") + padding);

    try {
        ImportMaps({Utf8String(source.path())}, Utf8String(fat.path()), {});
        ADD_FAILURE() << "imported";
    } catch (const ImportError& error) {
        // What was free before the first map, not what is left after it.
        const std::string message = error.what();
        EXPECT_NE(message.find("(the maps need 18.0 MiB, and 1"), std::string::npos) << message;
        EXPECT_NE(message.find(" MiB were free before the import)"), std::string::npos) << message;
    }

    EXPECT_TRUE(TreeContents(fat.path()).empty());
}

}  // namespace

}  // namespace importing::testing
