// SPDX-License-Identifier: MIT
// quellmir-cli import: its lines and exit statuses, over folders of maps
// (packs are the import library's tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output.h"
#include "import/import.h"
#include "maps/temp_folder.h"

namespace {

// Only the name varies, so two maps made with the same name are equal byte for byte, and two made
// with different names are different maps. The cases for a map already here and for a conflict
// rest on this.
std::string Map(const std::string& name)
{
    return "[Basic]\nFormat=1\nName=" + name + "\n\n[Map]\nTheater=SNOW\nX=0\nY=0\nWidth=64\nHeight=64\n";
}

struct Result {
    std::string out;
    std::string err;
    int status;
};

// Runs "quellmir-cli -C MAPS import ..." with SRC in the arguments standing
// for the source folder, and SRC in the output for it again.
Result RunImport(const maps::testing::TempFolder& folder, const maps::testing::TempFolder& source,
                 std::vector<std::string> arguments)
{
    const std::string src = maps::testing::Utf8String(source.path());
    std::vector<std::string> all = {"quellmir-cli", "-C", maps::testing::Utf8String(folder.path()), "import"};
    // SRC is replaced only as a whole argument or in front of a slash: "SRC/new" keeps "/new"
    // behind the real path, and options pass through unchanged.
    for (std::string& argument : arguments)
        all.push_back(argument == "SRC" ? src : argument.starts_with("SRC/") ? src + argument.substr(3) : argument);
    // The pointers lead into the strings of the vector above, which must stay as it is until the
    // run has returned.
    std::vector<const char*> argv;
    for (const std::string& argument : all)
        argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    Result result{{}, {}, cli::Run(static_cast<int>(argv.size()), argv.data(), context)};
    result.out = out.str();
    // Paths are shown escaped, as every name is: Windows' backslashes doubled.
    const std::string shownSrc = cli::Escaped(src);
    // Each round replaces one occurrence and searches again from the start, until none is left.
    // The expected lines can then be fixed texts, although the temporary path differs from run to
    // run. Standard error keeps the real path.
    for (std::size_t at; (at = result.out.find(shownSrc)) != std::string::npos;)
        result.out.replace(at, shownSrc.size(), "SRC");
    result.err = err.str();
    return result;
}

TEST(QuellmirCliImport, LinesAndExitStatuses)
{
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        std::string out;
        int status;
        // Says whether exactly one new file must appear in the map folder. A dry run prints the
        // line of an import but leaves this false.
        bool imports;
    };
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
        {"--enabled and --disabled together: a usage error", {"SRC/new", "--enabled", "--disabled"}, "", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both folders are made anew for each case, so an imported map cannot turn up as already
        // present in a later one. All four source folders are there each time, and the arguments
        // choose among them.
        const maps::testing::TempFolder folder;
        const maps::testing::TempFolder source;
        folder.Write("x.mpr", Map("X"));
        for (const char* sub : {"new", "same", "other", "bad"})
            std::filesystem::create_directory(source.path() / sub);
        source.Write("new/n.mpr", Map("N"));
        // This file gets no line in the expected output and leaves the exit status at 0, unlike
        // the unreadable b.mpr, whose refusal gives status 1.
        source.Write("new/readme.txt", "read me");
        source.Write("same/x.mpr", Map("X"));
        source.Write("other/x.mpr", Map("Other"));
        source.Write("bad/b.mpr", "no map\n");

        const Result result = RunImport(folder, source, c.arguments);

        EXPECT_EQ(result.out, c.out) << result.err;
        EXPECT_EQ(result.status, c.status) << result.err;
        // The folder starts with x.mpr alone, so an import makes two files, and a conflict, a
        // refusal or a dry run must leave one.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
            ++files;
        EXPECT_EQ(files, c.imports ? 2u : 1u);
    }
}

TEST(QuellmirCliImport, PacksWithoutLibarchiveNameTheBuildThatOpensThem)
{
    // A build that can open packs never gives the message looked for below, so the test has no
    // meaning there.
    if (importing::OpensArchives())
        GTEST_SKIP() << "this build opens packs";
    const maps::testing::TempFolder folder;
    const maps::testing::TempFolder source;
    // A few bytes are enough, since the run is expected to fail for want of an archive reader and
    // not because of what the pack holds.
    source.Write("pack.zip", "PK\x03\x04");
    const Result result = RunImport(folder, source, {"SRC/pack.zip"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("opening packs needs the Linux build (or a build with libarchive)"), std::string::npos)
        << result.err;
}

}  // namespace
