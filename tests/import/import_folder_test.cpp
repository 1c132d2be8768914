// SPDX-License-Identifier: MIT
// Imports from map files and folders: names taken, identical maps, conflicts,
// all or nothing. These run on every system, Windows under Wine too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "import_fixture.h"
#include "support/links.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace importing::testing {

namespace {

// Three maps whose texts must differ: the tests tell by a file's bytes which source it came from,
// and count equal bytes under two names as one map.
const std::string kA = Map("A");
const std::string kB = Map("B");
const std::string kC = Map("C");

// One row of the table below. The maps folder is expected to end as before plus added, so a row
// can only describe an import that leaves the files already there as they were.
struct FolderCase {
    const char* label;
    Files before;    // the maps folder
    Files incoming;  // the source folder
    ImportOptions options;
    std::vector<std::string> lines;
    // The names here must be new to before: the insert that joins the two keeps the entry already
    // there, so a changed file could not be expressed this way.
    Files added;  // to the maps folder
};

TEST(ImportFromFolder, NamesIdenticalMapsAndConflicts)
{
    ImportOptions keepBoth;
    keepBoth.keepBoth = true;
    ImportOptions disabled;
    disabled.status = maps::MapStatus::Disabled;
    // A name is taken if any file has it, whatever its case or status. With x.mpr and X-2.mps
    // there, a different x.mpr kept both finds x-2 taken as well and lands as x-3.mpr. Entries of
    // one import count too: a/x.mpr takes the name, b/X.mpr with other text conflicts, and
    // c/x.mps, equal to the first, is reported as already here.
    const FolderCase cases[] = {
        // Only a name ending in "mpr" exactly is enabled, as the list shows it.
        {"subfolders flattened, extension written for its status, other files passed over",
         {},
         {{"a/deep/X.MPR", kA}, {"b/y.Mps", kB}, {"c/z.mpr", kC}, {"readme.txt", "read me"}},
         {},
         {"+ X.mps", "+ y.mps", "+ z.mpr"},
         {{"X.mps", kA}, {"y.mps", kB}, {"z.mpr", kC}}},
        {"all disabled on request", {}, {{"x.mpr", kA}}, disabled, {"+ x.mps"}, {{"x.mps", kA}}},
        {"identical map already here, under the other status", {{"x.mps", kA}}, {{"x.mpr", kA}}, {}, {"= x.mps"}, {}},
        {"a different map of that name is a conflict, skipped", {{"x.mpr", kA}}, {{"x.mpr", kB}}, {}, {"! x.mpr"}, {}},
        {"names differing only in case and status are one name", {{"x.mps", kA}}, {{"X.mpr", kB}}, {},
         {"! X.mpr"}, {}},
        {"kept both under a name free under both statuses",
         {{"x.mpr", kA}, {"X-2.mps", kC}},
         {{"x.mpr", kB}},
         keepBoth,
         {"+ x-3.mpr"},
         {{"x-3.mpr", kB}}},
        {"a map kept both before is already here",
         {{"x.mpr", kA}, {"x-2.mpr", kB}},
         {{"x.mps", kB}},
         keepBoth,
         {"= x-2.mpr"},
         {}},
        {"two entries of one import taking one name",
         {},
         {{"a/x.mpr", kA}, {"b/X.mpr", kB}, {"c/x.mps", kA}},
         {},
         {"+ x.mpr", "! X.mpr", "= x.mpr"},
         {{"x.mpr", kA}}},
        {"entries in the list's order, ignoring case: a capital goes by its letter, not before every small one",
         {},
         {{"B/x.mpr", kA}, {"a/X.mpr", kB}},
         {},
         {"+ X.mpr", "! x.mpr"},
         {{"X.mpr", kB}}},
        {"two entries of one import, kept both",
         {},
         {{"a/x.mpr", kA}, {"b/X.mpr", kB}},
         keepBoth,
         {"+ x.mpr", "+ X-2.mpr"},
         {{"x.mpr", kA}, {"X-2.mpr", kB}}},
        {"a file that is no map is refused with the reason",
         {},
         {{"bad.mpr", "hello\n"}},
         {},
         {"- SRC/bad.mpr: it is not a map that can be read: it has no \"[Basic]\" section"},
         {}},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh folders for each row, so that no row sees a name taken by an earlier one.
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        Put(folder.path(), c.before);
        Put(source.path(), c.incoming);
        const std::string src = Utf8String(source.path());

        const ImportReport report = ImportMaps({src}, Utf8String(folder.path()), c.options);

        // A refused line holds the full path of its source, and the scratch folder's path cannot
        // be written into the table, so SRC stands for it. The first match in a line is the one
        // replaced.
        std::vector<std::string> lines = Lines(report);
        for (std::string& line : lines)
            if (const auto at = line.find(src); at != std::string::npos)
                line.replace(at, src.size(), "SRC");
        EXPECT_EQ(lines, c.lines);
        Files after = c.before;
        // The whole tree is compared, not just the added names, so a stray temporary file or an
        // overwritten map fails the row.
        after.insert(c.added.begin(), c.added.end());
        EXPECT_EQ(TreeContents(folder.path()), after);
        EXPECT_EQ(TreeContents(source.path()), c.incoming) << "the source is never changed";
    }
}

// The plan has to count names that its own earlier entries would take. In order ignoring case,
// sub/Y.mpr comes before x.mpr and y.mpr, so Y.mpr gets the name and y.mpr conflicts with it,
// though neither is in the folder during the dry run.
TEST(ImportFromFolder, DryRunReportsTheSameAndChangesNothing)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    Put(folder.path(), {{"x.mpr", kA}});
    Put(source.path(), {{"x.mpr", kA}, {"y.mpr", kB}, {"sub/Y.mpr", kC}});
    ImportOptions options;
    options.dryRun = true;
    // The dry run goes first, and the folder is checked before the real run, so both reports are
    // made from the same starting state and can be compared line by line.
    const ImportReport planned = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
    EXPECT_EQ(TreeContents(folder.path()), (Files{{"x.mpr", kA}}));
    options.dryRun = false;
    const ImportReport done = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
    EXPECT_EQ(Lines(planned), Lines(done));
    EXPECT_EQ(Lines(done), (std::vector<std::string>{"+ Y.mpr", "= x.mpr", "! y.mpr"}));
}

TEST(ImportFromFolder, FailureMidwayIsUndone)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    Put(source.path(), {{"a.mpr", kA}, {"b.mpr", kB}, {"c.mpr", kC}});
    ImportOptions options;
    // Another program takes the second name between the plan and its rename.
    options.beforeRename = [&](const std::string& to) {
        // The hook gets the full target path as UTF-8, so it is turned back into a path and only
        // its last part compared.
        if (std::filesystem::path(test_support::Utf8Path(to)).filename() == "b.mpr")
            folder.Write("b.mpr", "theirs");
    };
    // When the hook is called for b.mpr, a.mpr already stands under its final name, so failing
    // means removing it again. The rename of b.mpr has to fail on an existing file and not replace
    // it, or the other program's bytes would be lost.
    EXPECT_THROW(ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options), ImportError);
    EXPECT_EQ(TreeContents(folder.path()), (Files{{"b.mpr", "theirs"}})) << "a.mpr taken back, no temporary file left";
}

// Another program writes into the maps folder while the import runs: what it
// wrote is there afterwards, byte for byte, whatever the import undid.
TEST(ImportFromFolder, AnUndoLeavesEveryFileAnotherProgramWrote)
{
    const Files incoming{{"a.mpr", kA}, {"b.mpr", kB}, {"c.mpr", kC}};
    struct Race {
        const char* what;
        // Another program's move at each call of the progress (after each entry
        // read, then before each rename) or just before the rename into a name.
        std::function<void(const std::filesystem::path& folder, std::size_t call)> atProgress;
        // Gets the file name alone, unlike the option's hook, which gets the whole path.
        std::function<void(const std::filesystem::path& folder, const std::string& name)> beforeRename;
        Files after;
        // A part of the expected message, with FOLDER in place of the maps folder's path.
        std::string error;
    };
    // Written to a temporary file and renamed over the name, as editors save.
    const auto saveOver = [](const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement. The bytes are therefore
        // all in the file before the rename below puts it in place of whatever had the name.
        std::ofstream(folder / "their.tmp", std::ios::binary) << bytes;
        std::filesystem::rename(folder / "their.tmp", folder / name);
    };
    const Race races[] = {
        {"a name taken while the maps are written",
         [&](const std::filesystem::path& folder, std::size_t call) {
             // Calls are numbered from 0, so call 2 follows the reading of the third and last
             // entry. The name c.mpr is taken after its source was read but before the first
             // rename.
             if (call == 2)
                 saveOver(folder, "c.mpr", "theirs");
         },
         {}, {{"c.mpr", "theirs"}},
         "Cannot import \"c.mpr\" into \"FOLDER\": \"c.mpr\" already exists. Nothing was changed."},
        {"an imported map saved over, then a later name taken", {},
         [&](const std::filesystem::path& folder, const std::string& name) {
             // By now a.mpr is the import's own file under its final name. Saving over it means
             // the undo may no longer remove that name: the bytes there belong to the other
             // program.
             if (name == "b.mpr")
                 saveOver(folder, "a.mpr", "their a");
             // This is what makes the import fail. The undo then takes b.mpr back but leaves
             // a.mpr, and the message has to name a.mpr as the exception.
             if (name == "c.mpr")
                 saveOver(folder, "c.mpr", "their c");
         },
         {{"a.mpr", "their a"}, {"c.mpr", "their c"}},
         "Cannot import \"c.mpr\" into \"FOLDER\": \"c.mpr\" already exists. The import was undone, except for "
         "\"a.mpr\", which another program changed meanwhile or which could not be taken back."},
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.what);
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        Put(source.path(), incoming);
        ImportOptions options;
        std::size_t calls = 0;
        // The count the import passes is ignored; the races go by the number of the call.
        // Returning true lets the import go on, where false would cancel it.
        options.progress = [&](std::size_t) {
            if (race.atProgress)
                race.atProgress(folder.path(), calls++);
            return true;
        };
        options.beforeRename = [&](const std::string& to) {
            if (race.beforeRename)
                race.beforeRename(folder.path(), test_support::Utf8String(test_support::Utf8Path(to).filename()));
        };
        // If the import does not throw, this text and the entries' reasons are what gets compared.
        // It does not hold the expected message, so the check below fails and prints what happened
        // instead.
        std::string error = "no error";
        try {
            const ImportReport report = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
            for (const EntryReport& entry : report.entries)
                error += " " + entry.reason;
        } catch (const ImportError& failure) {
            error = failure.what();
        }
        // The message may name the folder more than once. Each search starts again from the
        // beginning, and the loop ends because the replacement does not hold the path.
        const std::string shown = Utf8String(folder.path());
        for (std::size_t at = error.find(shown); at != std::string::npos; at = error.find(shown))
            error.replace(at, shown.size(), "FOLDER");
        EXPECT_NE(error.find(race.error), std::string::npos) << error;
        EXPECT_EQ(TreeContents(folder.path()), race.after) << "their files kept; no temporary file or journal left";
    }
}

TEST(ImportFromFolder, CancelLeavesTheFolderAsItWas)
{
    // Three entries are read (calls 1 to 3), then each rename is asked for (calls 4 to 6).
    for (const int cancelAt : {2, 5}) {
        SCOPED_TRACE(cancelAt);
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        Put(folder.path(), {{"x.mpr", kA}});
        Put(source.path(), {{"a.mpr", kA}, {"b.mpr", kB}, {"c.mpr", kC}});
        ImportOptions options;
        int calls = 0;
        // False comes at call number cancelAt. With 2, the import stops while reading, before
        // anything has a final name. With 5, call 4 has let a.mpr be renamed and call 5 refuses
        // the next, so a.mpr has to be taken back.
        options.progress = [&](std::size_t) { return ++calls < cancelAt; };
        const ImportReport report = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), options);
        EXPECT_TRUE(report.cancelled);
        // A cancelled import lists no entries, not even those it had read or renamed, since none
        // of them remains.
        EXPECT_TRUE(report.entries.empty());
        // Once told to stop, the import does not ask again, not even while it undoes its work.
        EXPECT_EQ(calls, cancelAt);
        EXPECT_EQ(TreeContents(folder.path()), (Files{{"x.mpr", kA}}));
    }
}

TEST(ImportFromFolder, SourcesThatCannotBeReadImportNothing)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    Put(source.path(), {{"a.mpr", kA}});
    // Named after a folder that can be read, so the test shows that one bad source keeps the maps
    // of the good ones out too.
    const std::string missing = Utf8String(source.path() / "missing.zip");
    EXPECT_THROW(ImportMaps({Utf8String(source.path()), missing}, Utf8String(folder.path()), {}), ImportError);
    EXPECT_TRUE(TreeContents(folder.path()).empty());
}

// An import reads at most kMaxImportEntries files: the last one it takes,
// read-me files counted, imports; one more imports nothing. Not under Wine,
// whose server takes minutes over 100,000 files; the bound is the same code
// on every system.
#ifndef _WIN32
TEST(ImportFromFolder, ReadsAtMostTheFilesOfTheBound)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    // This map is the first file of the count. The loop starts at 1 and adds kMaxImportEntries - 1
    // empty read-me files, which makes exactly the bound.
    Put(source.path(), {{"a.mpr", kA}});
    for (std::size_t i = 1; i < kMaxImportEntries; ++i)
        std::ofstream(source.path() / ("readme-" + std::to_string(i) + ".txt"));
    const std::string src = Utf8String(source.path());
    EXPECT_EQ(Lines(ImportMaps({src}, Utf8String(folder.path()), {})), (std::vector<std::string>{"+ a.mpr"}));

    // The one file too many. The loop above began at 1, so this name is new and raises the count
    // by one.
    std::ofstream(source.path() / "readme-0.txt");
    // The first import left the map here. Without removing it, the check at the end for an empty
    // folder could not tell whether the second import wrote anything.
    std::filesystem::remove(folder.path() / "a.mpr");
    try {
        ImportMaps({src}, Utf8String(folder.path()), {});
        ADD_FAILURE() << "file " << kMaxImportEntries + 1 << " was let through";
    } catch (const ImportError& error) {
        EXPECT_STREQ(error.what(), ("Cannot import: the sources hold more than " + std::to_string(kMaxImportEntries) +
                                    " files, far more than any map pack.")
                                       .c_str());
    }
    EXPECT_TRUE(TreeContents(folder.path()).empty());
}
#endif

TEST(ImportFromFolder, AFolderWithoutMapsSaysSo)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    Put(source.path(), {{"docs/readme.txt", "read me"}, {"maps/a.mpr", kA}});
    const std::string docs = Utf8String(source.path() / "docs");
    // A source without maps does not stop the others. It is listed by the path it was given as,
    // beside the entries of the source that had one.
    const ImportReport report = ImportMaps({docs, Utf8String(source.path() / "maps")}, Utf8String(folder.path()), {});
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"+ a.mpr"}));
    EXPECT_EQ(report.withoutMaps, (std::vector<std::string>{docs}));
}

TEST(ImportFromFolder, TheMapsFolderItselfIsPassedOver)
{
    const test_support::ScratchFolder folder;
    Put(folder.path(), {{"sub/x.mpr", kA}});
    const std::string maps = Utf8String(folder.path() / "sub");
    // The maps folder is given once as the source itself and once inside its parent. Either way
    // x.mpr gets no line, not even as already here, and a single note explains it.
    for (const std::string& source : {maps, Utf8String(folder.path())}) {
        const ImportReport report = ImportMaps({source}, maps, {});
        EXPECT_TRUE(report.entries.empty()) << source;
        EXPECT_EQ(report.notes.size(), 1u);
        EXPECT_TRUE(report.withoutMaps.empty()) << "the note says it all";
    }
}

#ifndef _WIN32
TEST(ImportFromFolder, LinksAreNotFollowedAndFifosNeverBlock)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    const test_support::ScratchFolder elsewhere;
    Put(elsewhere.path(), {{"private.mpr", kA}, {"deep/other.mpr", kB}});
    // A linked map gets a line of its own, while the linked folder below gets none: other.mpr
    // inside it must not show up in the report at all.
    ASSERT_TRUE(test_support::MakeSymlink(elsewhere.path() / "private.mpr", source.path() / "link.mpr"));
    ASSERT_TRUE(test_support::MakeSymlink(elsewhere.path() / "deep", source.path() / "deep"));
    // Opening a FIFO for reading normally waits until someone opens it for writing, which nobody
    // does here. An import that opened it like a file would hang the test, not fail it.
    ASSERT_EQ(::mkfifo((source.path() / "fifo.mpr").c_str(), 0644), 0);

    const ImportReport report = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), {});

    const std::string src = Utf8String(source.path());
    EXPECT_EQ(Lines(report), (std::vector<std::string>{
                                 "- " + src + "/fifo.mpr: it is not a regular file",
                                 "- " + src + "/link.mpr: it is a link, which an import does not follow",
                             }));
    EXPECT_TRUE(TreeContents(folder.path()).empty());
}

// Here the path is a source in its own right, not an entry found in a folder, so the whole import
// throws where the test above expects a refused line.
TEST(ImportFromFolder, SourcesThatAreNoFilesOrFoldersAreRefusedWithoutBlocking)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    ASSERT_EQ(::mkfifo((source.path() / "fifo.zip").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((source.path() / "fifo.mpr").c_str(), 0644), 0);
    // The expected reason is the device's, not that of a link, so a link named as a source is
    // judged by what it leads to. Reading from /dev/zero never ends, so it has to be refused
    // before it is read.
    ASSERT_TRUE(test_support::MakeSymlink("/dev/zero", source.path() / "zero.tar"));
    // The FIFO comes with a pack's extension and with a map's, since the refusal must not depend
    // on which kind of file the name promises.
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.zip", "it is a named pipe (FIFO), not a file or folder"},
        {"fifo.mpr", "it is a named pipe (FIFO), not a file or folder"},
        {"zero.tar", "it is a device, not a file or folder"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string path = Utf8String(source.path() / name);
        try {
            ImportMaps({path}, Utf8String(folder.path()), {});
            ADD_FAILURE() << "imported";
        } catch (const ImportError& error) {
            // The string on the right makes this a comparison of text; two plain char pointers
            // would be compared by address.
            EXPECT_EQ(error.what(), "Cannot import \"" + path + "\": " + reason + ".");
        }
    }
}

TEST(ImportFromFolder, NamesThatDeceiveAreRefused)
{
    const test_support::ScratchFolder folder;
    const test_support::ScratchFolder source;
    // Windows makes none of these: its own names are never refused so.
    Put(source.path(), {{"back\\slash.mpr", kA}, {".mps", kA}, {"prn.mpr", kA}, {"LPT3.old.mpr", kA},
                  {"nel\xc2\x85.mpr", kA}, {"rtl\xe2\x80\xab.mpr", kA}, {"fine.mpr", kB}});
    // Keeping both lets an import write a map under another name, yet these are to be refused and
    // not renamed.
    ImportOptions keepBoth;
    keepBoth.keepBoth = true;
    const ImportReport report = ImportMaps({Utf8String(source.path())}, Utf8String(folder.path()), keepBoth);
    const std::string src = Utf8String(source.path());
    // The order ignores case, which puts LPT3.old.mpr between fine.mpr and nel. That name is
    // refused for the part before its first dot; the further extension does not make it an
    // ordinary name.
    EXPECT_EQ(Lines(report), (std::vector<std::string>{
        "- " + src + "/.mps: its name is an extension alone",
        "- " + src + "/back\\slash.mpr: its name holds \"\\\", which FAT and NTFS drives refuse",
        "+ fine.mpr",
        "- " + src + "/LPT3.old.mpr: its name is that of a device, which Windows opens instead of a file",
        "- " + src + "/nel\xc2\x85.mpr: its name holds a control character",
        "- " + src + "/prn.mpr: its name is that of a device, which Windows opens instead of a file",
        "- " + src + "/rtl\xe2\x80\xab.mpr: its name holds a bidirectional control, which shows it in another order",
    }));
    EXPECT_EQ(TreeContents(folder.path()), (Files{{"fine.mpr", kB}}));
}

TEST(ImportFromFolder, LeftoversOfDeadImportsAreRemoved)
{
    const pid_t child = ::fork();
    // Leaves at once, without the exit handlers or buffered output the child inherited from the
    // test program.
    if (child == 0)
        ::_exit(0);
    // A failed fork returns -1, and waitpid would take that as any child, so the test must stop
    // here.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its id now names no process
    const test_support::ScratchFolder folder;
    const std::string dead = ".quellmir-import-" + std::to_string(child) + "-0.tmp";
    const std::string alive = ".quellmir-import-1-0.tmp";  // init's, a live process
    // The number after the prefix is a process id, and it decides what is removed. The third name
    // has no number there, so it cannot be tied to a dead process and has to stay.
    Put(folder.path(), {{dead, kA}, {alive, kB}, {".quellmir-import-x-0.tmp", kC}});

    // No sources are given: clearing leftovers is part of every such run and does not depend on
    // there being a map to import.
    ImportMaps({}, Utf8String(folder.path()), {});

    EXPECT_EQ(TreeContents(folder.path()), (Files{{alive, kB}, {".quellmir-import-x-0.tmp", kC}}));
}
#endif

}  // namespace

}  // namespace importing::testing
