// SPDX-License-Identifier: MIT
// quellmir-cli import -: one pack from standard input, redirected from a
// file or coming through a pipe, in every format; a terminal is refused, and
// no temporary file is left anywhere.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <thread>

#include "import/pack_writer.h"
#include "cli_case.h"
#include "import/import.h"
#include "support/killed_child.h"
#include "maps/maps.h"
#include "support/running_child.h"

namespace {

using namespace cli_testing;
using importing::testing::PackEntry;
using importing::testing::PackFormat;

// How the bytes reach the run. Terminal is a plain file as well, with only the context's flag set,
// so the test needs no real terminal.
enum class Input { File, Pipe, Terminal };

const char* InputName(Input input)
{
    return input == Input::File ? "a file" : input == Input::Pipe ? "a pipe" : "a terminal";
}

// All that a run shows and leaves, gathered before its temporary folder goes.
struct Ran {
    std::string out;
    std::string err;
    int status;
    std::vector<std::string> left;  // what the run left in its temporary folder
};

// The system's temporary folder, for as long as it lives, a folder of its
// own, so that what a run leaves there is told from other tests' copies.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder()
    {
        // Copied into a string before the variable is set, because the pointer from getenv may not
        // outlive setenv.
        if (const char* old = std::getenv("TMPDIR"))
            old_ = old;
        ::setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    // Runs before folder_ is destroyed, so TMPDIR never names a folder that is already gone. A
    // variable that was not set before is removed, not set to an empty text.
    ~OwnTemporaryFolder()
    {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    // A copy would restore the variable a second time, perhaps while the first is still in use.
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

    // The names come in whatever order the system gives, so callers compare with an empty list or
    // sort first.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            entries.push_back(entry.path().filename().string());
        return entries;
    }

private:
    const test_support::ScratchFolder folder_;
    // Empty when TMPDIR was not set. The environment belongs to the whole process, so two of these
    // objects may only be nested, never overlap otherwise.
    std::optional<std::string> old_;
};

// Runs "quellmir-cli -C FOLDER import ARGUMENTS" with `bytes` on standard
// input as `input` gives them; a pipe is fed from a thread of its own, which
// a run that stops reading early leaves with EPIPE, not SIGPIPE.
// `before` is given the run's own temporary folder, before the run.
Ran RunWithInput(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                 const std::string& bytes, Input input,
                 const std::function<void(const std::filesystem::path&)>& before = {})
{
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    std::vector<std::string> all = {"import"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Holds the input file for File and Terminal. It is made before TMPDIR changes, so it cannot
    // lie in the folder whose entries are counted at the end.
    const test_support::ScratchFolder scratch;
    const OwnTemporaryFolder temporaries;
    // Called with TMPDIR already set, so the caller can put files where the run will keep its
    // copies.
    if (before)
        before(temporaries.path());
    std::thread feeder;
    std::FILE* in = nullptr;
    if (input == Input::Pipe) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        in = ::fdopen(ends[0], "rb");
        // The thread borrows bytes by reference, which holds because it is joined before this
        // function returns. Feeding from the run's own thread would block for good once the pipe
        // is full, as nobody would be reading.
        feeder = std::thread([writeEnd = ends[1], &bytes] {
            // SIGPIPE goes to the thread that wrote, so blocking it here is enough, and write()
            // then returns -1 instead of the signal ending the test program.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            // write() may take fewer bytes than offered, so the loop goes on from where the last
            // call stopped. Closing the end afterwards is what tells the reader that the input is
            // over.
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t put = ::write(writeEnd, bytes.data() + done, bytes.size() - done);
                if (put <= 0)
                    break;
                done += static_cast<std::size_t>(put);
            }
            ::close(writeEnd);
        });
    } else {
        in = std::fopen(scratch.Write("pack", bytes).c_str(), "rb");
    }
    // The context only borrows the stream; it is closed here, after the run.
    context.in = in;
    context.inIsTerminal = input == Input::Terminal;
    const int status = RunCli(In(folder, all), context);
    // Must come before the join: closing the read end makes a write that is still blocked fail
    // with EPIPE. The other way round, a run that stops reading early would leave the join waiting
    // for ever.
    std::fclose(in);
    // Only a pipe has a thread; joining one that was never started would throw.
    if (feeder.joinable())
        feeder.join();
    // The entries are read while the folder still exists, as the result is built before the locals
    // are destroyed.
    return {out.str(), err.str(), status, temporaries.Entries()};
}

// Gives the pack as bytes, since the tests send it through a stream and also cut it short.
std::string Pack(PackFormat format, const std::vector<PackEntry>& entries)
{
    const test_support::ScratchFolder scratch;
    const std::string name = test_support::Utf8String(scratch.path() / "pack");
    importing::testing::WritePack(name, format, entries);
    // Read in binary to the end of the file; the braces below make the string from a pair of
    // iterators.
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(QuellmirCliImportStandardInput, OnePackInEveryFormat)
{
    if (!importing::OpensArchives())
        GTEST_SKIP() << "this build opens no packs";
    // Large enough that a pipe fills and empties many times.
    const std::string large = kBeta + "; " + std::string(3 << 20, 'x') + "\n";
    // Two maps in different folders of the pack and a file that is no map, which has to show up in
    // the count of files passed over.
    const std::vector<PackEntry> entries = {
        {"Pack/maps/new.mpr", kAlpha}, {"Pack/large.mps", large}, {"Pack/README.txt", "read me"}};
    for (const PackFormat format : {PackFormat::Zip, PackFormat::TarGz, PackFormat::TarBz2, PackFormat::TarXz,
                                    PackFormat::TarZst, PackFormat::SevenZip}) {
        // Built once for each format, so that both inputs send the same bytes.
        const std::string pack = Pack(format, entries);
        for (const Input input : {Input::File, Input::Pipe}) {
            SCOPED_TRACE(std::string(importing::testing::PackFormatName(format)) + " from " + InputName(input));
            const test_support::ScratchFolder folder;
            const Ran ran = RunWithInput(folder.path(), {"-"}, pack, input);
            // The lines follow the order of the pack, not the alphabet, and the folders inside the
            // pack are dropped from the imported names.
            EXPECT_EQ(ran.out, "+ new.mpr (from -: Pack/maps/new.mpr)\n+ large.mps (from -: Pack/large.mps)\n");
            EXPECT_EQ(ran.err, "quellmir-cli: 1 file that is no map (read-me files, pictures) passed over.\n");
            EXPECT_EQ(ran.status, 0);
            // Compares the whole folder with its contents, so an imported README or a damaged
            // large map would fail.
            EXPECT_EQ(FolderContents(folder.path()), (Folder{{"new.mpr", kAlpha}, {"large.mps", large}}));
            EXPECT_EQ(ran.left, std::vector<std::string>{});
        }
    }
}

// A copy of standard input left by a killed import goes with the next copy;
// one of an import under way stays.
TEST(QuellmirCliImportStandardInput, AKilledCopyGoesWithTheNextAndARunningOneStays)
{
    if (!importing::OpensArchives())
        GTEST_SKIP() << "this build opens no packs";
    const std::string pack = Pack(PackFormat::Zip, {{"new.mpr", kAlpha}});
    // A copy's run, which then ends by `end`.
    const auto copy = [](const std::filesystem::path& temporaries, const std::function<void()>& end) {
        // Lives only in a child process. `end` does not return in either use, so its destructor
        // never runs and the files stay behind as after a real kill.
        maps::TemporaryFiles run(maps::NameOf(temporaries));
        std::ofstream(maps::PathOf(run.NextPath()), std::ios::binary) << "half a pack";
        if (run.held())
            end();
    };
    const auto entries = [](const std::filesystem::path& temporaries) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temporaries))
            names.push_back(entry.path().filename().string());
        // Sorted because set_difference below needs both ranges in order.
        std::sort(names.begin(), names.end());
        return names;
    };
    const test_support::ScratchFolder folder;
    // Declared outside the callback, so that the child is still running while the import is under
    // way.
    std::optional<test_support::RunningChild> running;
    std::vector<std::string> runningOnes;
    // The callback sets the scene in the run's own temporary folder: first a copy whose process is
    // dead, then one whose process is alive. The import that follows has to tell them apart.
    const Ran ran = RunWithInput(folder.path(), {"-"}, pack, Input::Pipe, [&](const std::filesystem::path& temporaries) {
        ASSERT_EQ(test_support::RunInChild(
                      [&](test_support::ChildSteps& steps) { copy(temporaries, [&] { steps.Step(); }); }, 0),
                  test_support::ChildEnd::Killed);
        const std::vector<std::string> killed = entries(temporaries);
        // One copy leaves two entries, a number on which the check of runningOnes relies as well.
        ASSERT_EQ(killed.size(), 2u);
        running.emplace([&](const test_support::RunningChild::Hold& hold) {
            copy(temporaries, [&] {
                hold();
                ::_exit(0);
            });
        });
        // The import may begin only once the child has made its files and holds them.
        ASSERT_TRUE(running->holding());
        const std::vector<std::string> both = entries(temporaries);
        // Takes the killed copy's entries out of the list of both, which leaves those of the
        // running child: 4 - 2 = 2.
        std::set_difference(both.begin(), both.end(), killed.begin(), killed.end(), std::back_inserter(runningOnes));
    });
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(FolderContents(folder.path()), (Folder{{"new.mpr", kAlpha}}));
    std::vector<std::string> left = ran.left;
    std::sort(left.begin(), left.end());
    // Also fails if the callback ended early and left the list empty.
    ASSERT_EQ(runningOnes.size(), 2u);
    // Equality proves three things at once: the killed copy is gone, the running one is whole, and
    // the import removed its own.
    EXPECT_EQ(left, runningOnes);
}

TEST(QuellmirCliImportStandardInput, LinesStatusesAndRefusals)
{
    const bool packs = importing::OpensArchives();
    std::string zip;
    std::string tar;
    // Without archive support both texts stay empty, and the cases that need a real pack are
    // passed over in the loop.
    if (packs) {
        zip = Pack(PackFormat::Zip, {{"x.mpr", Map("Other", "SNOW", "64", "64")}});
        tar = Pack(PackFormat::TarGz, {{"n.mpr", kAlpha}});
    }
    struct Case {
        const char* label;
        std::vector<std::string> arguments;  // SRC stands for a folder holding n.mpr
        std::string bytes;
        Input input;
        std::string out;
        int status;
        // Compared exactly, but for one case: empty together with status 2 asks only for how the
        // message begins.
        std::string err;
        Folder after;  // the maps folder, which holds x.mpr before
        // False where the refusal comes before the input is looked at, so that these cases run in
        // every build.
        bool needsPacks;
    };
    const std::string x = Map("X", "SNOW", "64", "64");
    // The zip holds a different map under the name x.mpr, which sets up the conflicts. A zip keeps
    // its directory at the end, so the half sent in the last case lacks it. The message for that
    // is left open, as its wording comes from the library.
    const std::vector<Case> cases = {
        {"a terminal is refused before anything is read",
         {"-"},
         zip,
         Input::Terminal,
         "",
         2,
         "quellmir-cli: Cannot import \"-\": standard input is a terminal; send a pack into it, as in \"quellmir-cli "
         "import - < pack.zip\".\n",
         {{"x.mpr", x}},
         false},
        {"standard input named twice",
         {"-", "-"},
         zip,
         Input::Pipe,
         "",
         2,
         "quellmir-cli: Standard input (\"-\") is one source: name it once.\n",
         {{"x.mpr", x}},
         false},
        {"a conflict names standard input as its source",
         {"-"},
         zip,
         Input::Pipe,
         "! x.mpr: \"x.mpr\" is a different map of that name; skipped (from -: x.mpr)\n",
         1,
         "",
         {{"x.mpr", x}},
         true},
        {"kept both, disabled",
         {"-", "--keep-both", "--disabled"},
         zip,
         Input::Pipe,
         "+ x-2.mps (from -: x.mpr)\n",
         0,
         "",
         {{"x.mpr", x}, {"x-2.mps", Map("Other", "SNOW", "64", "64")}},
         true},
        {"a dry run reads it all and writes nothing", {"--dry-run", "-"}, tar, Input::Pipe, "+ n.mpr (from -: n.mpr)\n",
         0, "", {{"x.mpr", x}}, true},
        {"beside a folder", {"SRC", "-"}, tar, Input::Pipe, "+ y.mpr (from SRC/y.mpr)\n+ n.mpr (from -: n.mpr)\n", 0,
         "", {{"x.mpr", x}, {"n.mpr", kAlpha}, {"y.mpr", kBeta}}, true},
        {"no pack through a pipe",
         {"-"},
         "no pack at all\n",
         Input::Pipe,
         "",
         2,
         "quellmir-cli: Cannot import \"-\": it is neither a map file nor a pack that can be read (Unrecognized "
         "archive format).\n",
         {{"x.mpr", x}},
         true},
        {"no pack in a file",
         {"-"},
         "no pack at all\n",
         Input::File,
         "",
         2,
         "quellmir-cli: Cannot import \"-\": it is neither a map file nor a pack that can be read (Unrecognized "
         "archive format).\n",
         {{"x.mpr", x}},
         true},
        {"a zip cut short through a pipe",
         {"-"},
         zip.substr(0, zip.size() / 2),
         Input::Pipe,
         "",
         2,
         "",
         {{"x.mpr", x}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Passes over one case; GTEST_SKIP would leave the whole test and drop those that still
        // can run.
        if (c.needsPacks && !packs)
            continue;
        const test_support::ScratchFolder folder;
        const test_support::ScratchFolder source;
        folder.Write("x.mpr", x);
        // Listed only by the case that names SRC: its map comes first and the pack's second, in
        // the order of the arguments.
        source.Write("y.mpr", kBeta);
        const std::string src = test_support::Utf8String(source.path());
        std::vector<std::string> arguments;
        // Only an argument that is exactly SRC is replaced; "-" and the options go through as they
        // are.
        for (const std::string& argument : c.arguments)
            arguments.push_back(argument == "SRC" ? src : argument);
        Ran ran = RunWithInput(folder.path(), arguments, c.bytes, c.input);
        // Puts SRC back for the path of the scratch folder, which differs from run to run. Only
        // the output needs it, as the messages expected here name no source but "-".
        for (std::size_t at; (at = ran.out.find(src)) != std::string::npos;)
            ran.out.replace(at, src.size(), "SRC");
        EXPECT_EQ(ran.out, c.out);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        // For status 0 or 1 an empty text still means that no message may appear.
        if (c.err.empty() && c.status == 2)
            EXPECT_TRUE(ran.err.starts_with("quellmir-cli: Cannot import \"-")) << ran.err;
        else
            EXPECT_EQ(ran.err, c.err);
        // Shows that a refused or dry run changed nothing: x.mpr alone is there, with its old
        // contents.
        EXPECT_EQ(FolderContents(folder.path()), c.after);
        // Holds for failed runs too: a copy made of the pipe must be gone even if it was no pack.
        EXPECT_EQ(ran.left, std::vector<std::string>{});
    }
}

}  // namespace
