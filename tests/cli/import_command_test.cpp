// SPDX-License-Identifier: MIT
// quellmir-cli import: its lines and exit statuses, over folders of maps
// (packs are the import library's tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/import.h"
#include "import_run.h"

namespace {

using cli_testing::ImportResult;
using cli_testing::Map;
using cli_testing::RunImport;

TEST(QuellmirCliImport, LinesAndExitStatuses)
{
    // One run of the command over the same starting folders.
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        // The whole of the output, compared exactly, with the source folder shown as SRC.
        std::string out;
        int status;
        // Whether the run adds a file to the maps folder. No case adds more than one, which the
        // count at the end relies on.
        bool imports;
    };
    // The exit statuses form three groups: 0 when all is done or already there, 1 when something
    // was skipped, refused or not found, 2 when the command did nothing because of its arguments
    // or an unreadable source. In the case of the missing source, SRC/new could be read, yet
    // nothing of it may be imported.
    const Case cases[] = {
        {"new maps, a read-me passed over: exit 0",
         {"SRC/new"},
         "+ n.mpr (from SRC/new/n.mpr)\n",
         0,
         true},
        {"already here: exit 0", {"SRC/same"}, "= x.mpr\n", 0, false},
        {"a conflict: exit 1",
         {"SRC/other"},
         "! x.mpr: \"x.mpr\" is a different map of that name; skipped (from SRC/other/x.mpr)\n",
         1,
         false},
        {"a conflict kept both, all disabled: exit 0",
         {"SRC/other", "--keep-both", "--disabled"},
         "+ x-2.mps (from SRC/other/x.mpr)\n",
         0,
         true},
        {"a refused entry: exit 1, even alone",
         {"SRC/bad"},
         "! SRC/bad/b.mpr: it is not a map that can be read: it has no \"[Basic]\" section\n",
         1,
         false},
        {"dry run prints the same and writes nothing", {"SRC/new", "--dry-run"}, "+ n.mpr (from SRC/new/n.mpr)\n", 0,
         false},
        {"a source that cannot be read: exit 2, nothing done", {"SRC/new", "SRC/missing"}, "", 2, false},
        {"a folder that holds no map: exit 1, nothing imported is not all done", {"SRC/readmes"}, "", 1, false},
        {"--enabled and --disabled together: a usage error", {"SRC/new", "--enabled", "--disabled"}, "", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh folders for each case, so that a map imported by one is not "already here" for the
        // next.
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        // The one map that is there before the run; the sources below are the same as it, differ
        // from it or are new beside it.
        folder.Write("x.mpr", Map("X", "SNOW", "64", "64"));
        for (const char* sub : {"new", "same", "other", "bad", "readmes"})
            std::filesystem::create_directory(source.path() / sub);
        source.Write("new/n.mpr", Map("N", "SNOW", "64", "64"));
        source.Write("new/readme.txt", "read me");
        // The same bytes under the same name, which gives the "=" line.
        source.Write("same/x.mpr", Map("X", "SNOW", "64", "64"));
        // The same file name with other contents, which gives the conflict, or x-2 with
        // --keep-both.
        source.Write("other/x.mpr", Map("Other", "SNOW", "64", "64"));
        // Has the extension of a map but no [Basic] section, so the file is refused by name and
        // not passed over as a read-me is.
        source.Write("bad/b.mpr", "no map\n");
        source.Write("readmes/readme.txt", "read me");

        const ImportResult result = RunImport(folder, source, c.arguments);

        EXPECT_EQ(result.out, c.out) << result.err;
        EXPECT_EQ(result.status, c.status) << result.err;
        // Counted on disk, since a dry run prints the same line as a real one and only the folder
        // tells them apart.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
            ++files;
        // x.mpr stays in every case, so 1 means that nothing was written and 2 that one map came
        // in.
        EXPECT_EQ(files, c.imports ? 2u : 1u);
    }
}

TEST(QuellmirCliImport, PacksWithoutLibarchiveNameTheBuildThatOpensThem)
{
    // The message exists only in builds that open no packs; the skip leaves the test at once.
    if (importing::OpensArchives())
        GTEST_SKIP() << "this build opens packs";
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    // Only the signature that begins a zip: the run is to end with the message below, not with
    // entries.
    source.Write("pack.zip", "PK\x03\x04");
    const ImportResult result = RunImport(folder, source, {"SRC/pack.zip"});
    EXPECT_EQ(result.status, 2);
    // Searches for a part of the message, so its other words may change.
    EXPECT_NE(result.err.find("opening packs needs the Linux build (or a build with libarchive)"), std::string::npos)
        << result.err;
}

}  // namespace
