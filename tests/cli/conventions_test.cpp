// SPDX-License-Identifier: MIT
// The conventions scripts and shells expect of quellmir-cli (issue 37):
// unknown options named, -V, help, repeated -C, maps named by their stem,
// names alone (and NUL-separated), JSON lines, the size numbers and filter
// words in JSON, and show in every format of list.
#include <nlohmann/json.hpp>

#include <set>

#include "cli_case.h"
#include "maps/reader_pool.h"

namespace {

using namespace cli_testing;
using namespace std::string_literals;

// Both test files define this name and UsageError. The unnamed namespace keeps the definitions
// apart when they are linked into one program, but a change to the columns has to be made in both.
const char* const kTsvHead = "file\tstatus\tname\tterrain\tsize\tclass\tbytes\terror\n";
// Ends in a line feed but does not begin with one, so the helpers below put one in front of it.
const char* const kHelpLine =
    "Run \"quellmir-cli --help\" for the commands and \"quellmir-cli COMMAND --help\" for one.\n";

// The message must not end in a line feed. A usage line may be part of it, as in the row for a -C
// without its folder.
std::string UsageError(const std::string& message)
{
    return "quellmir-cli: " + message + "\n" + kHelpLine;
}

// Builds three lines: the option in single quotes, the usage line of whoever was reading the
// options, and the pointer to help. The usage is passed in because it tells the program's options
// from a command's.
std::string UnknownOption(const std::string& option, const std::string& usage)
{
    return "quellmir-cli: unknown option '" + option + "'\n" + usage + "\n" + kHelpLine;
}

// Expected for mistakes made before a command name has been read; after it the command's own usage
// line takes its place.
const char* const kProgramUsage = "Usage: quellmir-cli [OPTIONS] COMMAND";

// What one run left behind, for tests that compare two runs or parse the output instead of stating
// it as a row.
struct Ran {
    std::string out;
    std::string err;
    int status;
};

// The program with exactly these arguments (argv[0] left out).
Ran RunExactly(const std::vector<std::string>& arguments, bool terminal = false)
{
    std::ostringstream out;
    std::ostringstream err;
    // The context writes to the two streams above, so their text is complete only once the run has
    // returned.
    cli::Context context{out, err, {}};
    // A string stream is never a terminal, so this flag stands in for one and brings out the
    // escaping of names.
    context.outIsTerminal = terminal;
    const int status = RunCli(arguments, context);
    return {out.str(), err.str(), status};
}

// The folder lives until this function returns, so callers can look at what was printed but not at
// the files afterwards. Tests that need several runs on the same files make their own folder.
Ran RunIn(const Folder& files, const std::vector<std::string>& arguments)
{
    const test_support::ScratchFolder folder;
    for (const auto& [name, bytes] : files)
        folder.Write(name, bytes);
    return RunExactly(In(folder.path(), arguments));
}

// An unknown option is named together with the usage of the part that met it. An argument that is
// no option gets a different message, so the two are not confused.
TEST(Conventions, UnknownOptionsAreNamedWithTheUsageLine)
{
    // In "-x list" the option stands before the command, so the program's usage line is expected
    // even though list is there. In "list -C ." the -C comes after the command, where it is as
    // unknown as any other. The help command checks its argument like the program does: "lst" is
    // answered with the same suggestion, and a second command name is unexpected.
    RunCases({
        {"before the command", kThree, {"--bogus"}, "", 2, {}, UnknownOption("--bogus", kProgramUsage)},
        {"before a command that is there", kThree, {"-x", "list"}, "", 2, {}, UnknownOption("-x", kProgramUsage)},
        {"-V is --version", kThree, {"-V"}, "quellmir-cli 1.00\n", 0, {}, ""},
        {"--version", kThree, {"--version"}, "quellmir-cli 1.00\n", 0, {}, ""},
        {"a command's, with its own usage line",
         kThree,
         {"show", "--bogus", "alpha.mpr"},
         "",
         2,
         {},
         UnknownOption("--bogus", "Usage: quellmir-cli show [OPTIONS] MAP...")},
        {"a short option of a command",
         kThree,
         {"enable", "-q", "alpha.mpr"},
         "",
         2,
         {},
         UnknownOption("-q", "Usage: quellmir-cli enable [OPTIONS] [MAP...]")},
        {"-C after the command is no option of it",
         kThree,
         {"list", "-C", "."},
         "",
         2,
         {},
         UnknownOption("-C", "Usage: quellmir-cli list [OPTIONS]")},
        {"an argument that is no option is not called one",
         kThree,
         {"check", "extra"},
         "",
         2,
         {},
         UsageError("The following argument was not expected: extra")},
        {"a last -C without its folder", kThree, {"-C"}, "", 2, {}, UsageError("option '-C' needs a folder\n" +
                                                                                std::string(kProgramUsage))},
        {"help of a command that is not there",
         kThree,
         {"help", "lst"},
         "",
         2,
         {},
         UsageError("Unknown command \"lst\"; did you mean \"list\"?")},
        {"help of two commands", kThree, {"help", "list", "show"}, "", 2, {},
         UsageError("The following argument was not expected: show")},
        {"a mistyped help", kThree, {"hlep"}, "", 2, {}, UsageError("Unknown command \"hlep\"; did you mean \"help\"?")},
    });
}

// Runs the two spellings of a help request and compares their output, so no help text is repeated
// here and rewording it does not break the test.
TEST(Conventions, HelpPrintsWhatTheHelpOptionsPrint)
{
    const test_support::ScratchFolder folder;
    // Both members are complete argument lists, the first using the help command and the second
    // the help option.
    struct HelpCase {
        std::vector<std::string> help;
        std::vector<std::string> option;
    };
    // In the last two rows the folder does not exist. A run that entered it first would end with 2
    // and a message, so help has to be answered before any -C is acted on.
    std::vector<HelpCase> cases = {
        {{"help"}, {"--help"}},
        {{"help"}, {"-h"}},
        // Help needs no folder to enter.
        {{"-C", "no/such/folder", "help"}, {"--help"}},
        {{"-C", "no/such/folder", "help", "list"}, {"list", "--help"}},
    };
    // Adds ten pairs such as "help list" and "list --help", which with the four above makes
    // fourteen. A new command has to be added to this list to be covered.
    for (const char* command : {"list", "show", "enable", "disable", "save", "apply", "check", "view", "import", "help"})
        cases.push_back({{"help", command}, {command, "--help"}});
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.help.back());
        const Ran help = RunExactly(c.help);
        const Ran option = RunExactly(c.option);
        // Equality alone would also hold for two empty outputs, so the next check asks for a usage
        // line.
        EXPECT_EQ(help.out, option.out);
        EXPECT_NE(help.out.find("Usage: quellmir-cli"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(option.status, 0);
    }
    // The spaces around the word look for an entry in the list of commands; "help" inside a
    // sentence or an option would not prove that.
    EXPECT_NE(RunExactly({"help"}).out.find("  help "), std::string::npos) << "help is among the commands";
}

// Several -C options act like changing directory step by step, and the names listed at the end
// show where the steps led.
TEST(Conventions, EachFolderAfterTheFirstIsTakenFromTheOneBefore)
{
    const test_support::ScratchFolder root;
    // The two folders must exist before the files below are put in them.
    std::filesystem::create_directories(root.path() / "a" / "b");
    // The three files have different names, so a listing of r.mpr, a.mpr or b.mpr tells which
    // folder the run ended in.
    root.Write("r.mpr", kAlpha);
    root.Write("a/a.mpr", kAlpha);
    root.Write("a/b/b.mpr", kAlpha);
    const std::string top = test_support::Utf8String(root.path());
    // Appends the same listing command to any row of -C options. They have to stand in front of
    // it, since -C after a command is an unknown option.
    const auto names = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"list", "--format", "names"});
        return arguments;
    };
    struct FolderCase {
        const char* label;
        std::vector<std::string> arguments;
        std::string out;
        int status;
        std::string err;
    };
    // The row that goes back up starts in a/b, reaches a with the first ".." and the top with the
    // second, hence r.mpr. An absolute folder drops what came before, and an empty one is passed
    // over without ending the chain. The error names the folder as given, "missing", and not the
    // joined path. In the last row the first step already fails, so the valid folder after it is
    // never reached.
    const std::vector<FolderCase> cases = {
        {"one", names({"-C", top}), "r.mpr\n", 0, ""},
        {"two", names({"-C", top, "-C", "a"}), "a.mpr\n", 0, ""},
        {"three", names({"-C", top, "-C", "a", "-C", "b"}), "b.mpr\n", 0, ""},
        {"back up", names({"-C", top + "/a/b", "-C", "..", "-C", ".."}), "r.mpr\n", 0, ""},
        {"an absolute one stands for itself", names({"-C", top + "/a", "-C", top}), "r.mpr\n", 0, ""},
        {"an empty one changes nothing", names({"-C", top, "-C", "", "-C", "a"}), "a.mpr\n", 0, ""},
        {"the folder joined to -C", names({"-C" + top, "-Ca"}), "a.mpr\n", 0, ""},
        {"one that cannot be entered is named",
         names({"-C", top, "-C", "a", "-C", "missing"}),
         "",
         2,
         "quellmir-cli: Cannot enter the folder \"missing\": No such file or directory.\n"},
        {"each is entered in turn, so a later absolute one does not save an earlier",
         names({"-C", "missing", "-C", top}),
         "",
         2,
         "quellmir-cli: Cannot enter the folder \"missing\": No such file or directory.\n"},
    };
    // Taken once before any run, so a run that moved the process would be noticed in its own case.
    const auto cwd = std::filesystem::current_path();
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Runs with just these arguments, because a folder added by a helper would be one more
        // step in the chain under test.
        const Ran run = RunExactly(c.arguments);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.status);
        // The command runs inside the test process. If it left the working directory changed,
        // relative paths of later cases and tests would point elsewhere; this is checked after
        // failing runs as well.
        EXPECT_EQ(std::filesystem::current_path(), cwd);
    }
}

// A tall map, 64 wide and 126 high, which is shown as Medium. It has the same 81 bytes as kAlpha,
// so where both appear the name and the size tell them apart, not the byte count.
const std::string kDeep = Map("Deep Mines", "SNOW", "64", "126");

// The text block show prints for one map. The size includes its class, as in "64x126 (Medium)",
// the byte count must already have its digits grouped, and the status is capitalized here, unlike
// in tsv and json.
std::string Block(const std::string& file, const std::string& name, const std::string& terrain,
                  const std::string& size, const std::string& bytes, const std::string& status)
{
    return "File name: " + file + "\nName: " + name + "\nTerrain: " + terrain + "\nSize: " + size +
           "\nFile size: " + bytes + " bytes\nStatus: " + status + "\n";
}

// A name without its extension is enough as long as one map fits. When several do, none is chosen
// and the message lists them, so a command never acts on a guess.
TEST(Conventions, AMapNamedByItsStem)
{
    // The stem deep_mines fits two maps here, while alpha fits one; that lets a row check that the
    // clear name is still carried out when the other is refused.
    const Folder both = {{"deep_mines.mpr", kDeep}, {"deep_mines.mps", kDeep}, {"alpha.mpr", kAlpha}};
    // A whole file name is tried before a stem: "x.mpr" is also the stem of x.mpr.mps, yet x.mpr
    // is shown. The stem must be complete, so "deep", "deep_mines." and "deep_mines.m" find
    // nothing. Different spellings of one map count as one: "deep_mines" and "deep_mines.mpr"
    // print a single block. In "./-deep" the "./" is taken off first, and what is left is matched
    // as a stem.
    RunCases({
        {"the one map of that stem",
         {{"deep_mines.mpr", kDeep}, {"alpha.mpr", kAlpha}},
         {"show", "deep_mines"},
         Block("deep_mines.mpr", "Deep Mines", "Snow", "64x126 (Medium)", "81", "Enabled"),
         0,
         {},
         ""},
        {"both statuses: the message names both, nothing is done for it",
         both,
         {"show", "deep_mines"},
         "",
         1,
         {},
         "quellmir-cli: \"deep_mines\" names more than one map: \"deep_mines.mpr\" and \"deep_mines.mps\"; give the "
         "whole file name.\n"},
        {"the other names are still done",
         both,
         {"disable", "deep_mines", "alpha"},
         "alpha.mpr -> alpha.mps\n",
         1,
         Renamed(both, {{"alpha.mpr", "alpha.mps"}}),
         "quellmir-cli: \"deep_mines\" names more than one map: \"deep_mines.mpr\" and \"deep_mines.mps\"; give the "
         "whole file name.\n"},
        {"enable by the stem",
         {{"deep_mines.mps", kDeep}},
         {"enable", "deep_mines"},
         "deep_mines.mps -> deep_mines.mpr\n",
         0,
         {{"deep_mines.mpr", kDeep}},
         ""},
        {"view by the stem, and past option parsing with ./",
         {{"-deep.mps", "[Basic]\r\nName=x\r\n"}},
         {"view", "--", "./-deep"},
         "[Basic]\nName=x\n",
         0,
         {},
         ""},
        {"compared byte for byte: another letter case is no stem",
         {{"deep_mines.mpr", kDeep}},
         {"show", "Deep_Mines"},
         "",
         1,
         {},
         "quellmir-cli: \"Deep_Mines\" is not a map of this folder.\n"},
        {"a whole file name keeps its meaning",
         {{"x.mpr", kAlpha}, {"x.mpr.mps", kDeep}},
         {"show", "x.mpr"},
         Block("x.mpr", "Alpha Ridge", "Snow", "64x64 (Small)", "81", "Enabled"),
         0,
         {},
         ""},
        {"a stem is all of the name but its extension",
         {{"deep_mines.mpr", kDeep}},
         {"show", "deep", "deep_mines.", "deep_mines.m"},
         "",
         1,
         {},
         "quellmir-cli: \"deep\" is not a map of this folder.\n"
         "quellmir-cli: \"deep_mines.\" is not a map of this folder.\n"
         "quellmir-cli: \"deep_mines.m\" is not a map of this folder.\n"},
        {"named twice, by the stem and in whole, it is shown once",
         {{"deep_mines.mpr", kDeep}},
         {"show", "deep_mines", "deep_mines.mpr"},
         Block("deep_mines.mpr", "Deep Mines", "Snow", "64x126 (Medium)", "81", "Enabled"),
         0,
         {},
         ""},
#ifndef _WIN32
        {"three spellings: all named, in the list's order",
         {{"deep_mines.mpr", kDeep}, {"deep_mines.mps", kDeep}, {"deep_mines.MPR", kDeep}},
         {"view", "deep_mines"},
         "",
         1,
         {},
         "quellmir-cli: \"deep_mines\" names more than one map: \"deep_mines.MPR\", \"deep_mines.mpr\" and "
         "\"deep_mines.mps\"; give the whole file name.\n"},
#endif
    });
}

// Covers the format meant to be read by other programs, one name a line or with a NUL byte after
// each, and where its output has to differ on a terminal.
TEST(Conventions, NamesAlone)
{
#ifdef _WIN32
    const Folder odd = {{"#hash.mpr", kAlpha}, {"off.mps", kGamma}};
#else
    // One name for each special case: a leading #, a line feed inside, and a disabled map that
    // save would leave out but a plain listing shows.
    const Folder odd = {{"#hash.mpr", kAlpha}, {"line\nfeed.mpr", kBeta}, {"off.mps", kGamma}};
#endif
    // The s suffix makes a std::string of the full length; a plain literal would be cut at its
    // first NUL byte. After \0 a name must not start with a digit from 0 to 7, which would become
    // part of the escape. The last field, true, makes the output count as a terminal, and the {}
    // before it leaves the rename hook empty. The broken map is listed when the status alone
    // decides, but is left out and reported once --size has to read it.
    std::vector<Case> cases = {
        {"one a line, in the list's order", kThree, {"list", "--format", "names"}, "alpha.mpr\nbeta.mps\nGamma.MPR\n",
         0,
         {},
         ""},
        {"chosen by status alone, no map is read",
         With(kThree, {{"bad.mpr", kBroken}}),
         {"list", "--format", "names", "--status", "enabled"},
         "alpha.mpr\nbad.mpr\n",
         0,
         {},
         ""},
        {"a filter that reads maps leaves an unreadable one out, and reports it",
         With(kThree, {{"bad.mpr", kBroken}}),
         {"list", "--format", "names", "--size", "small,huge"},
         "alpha.mpr\nGamma.MPR\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n"},
        {"-0: each followed by a NUL byte",
         kThree,
         {"list", "--format", "names", "-0"},
         "alpha.mpr\0beta.mps\0Gamma.MPR\0"s,
         0,
         {},
         ""},
        {"--null, with a filter",
         kThree,
         {"list", "--null", "--format", "names", "--terrain", "interior,temperate"},
         "beta.mps\0Gamma.MPR\0"s,
         0,
         {},
         ""},
        {"on a terminal, escaped as in text, the NUL bytes too",
         kThree,
         {"list", "--format", "names", "-0", "--status", "disabled"},
         "beta.mps\\x00Gamma.MPR\\x00",
         0,
         {},
         "",
         {},
         true},
        {"-0 with another format is a usage error",
         kThree,
         {"list", "--format", "tsv", "-0"},
         "",
         2,
         {},
         "quellmir-cli: -0 (--null) goes with --format names.\n"},
        {"-0 without a format is too", kThree, {"list", "-0"}, "", 2, {},
         "quellmir-cli: -0 (--null) goes with --format names.\n"},
#ifdef _WIN32
        {"a name starting with # as save writes it", odd, {"list", "--format", "names"}, "./#hash.mpr\noff.mps\n", 0, {}, ""},
        {"with -0 the names as they are", odd, {"list", "--format", "names", "-0"}, "#hash.mpr\0off.mps\0"s, 0, {}, ""},
#else
        {"a name starting with # as save writes it, one with a line feed reported",
         odd,
         {"list", "--format", "names"},
         "./#hash.mpr\noff.mps\n",
         1,
         {},
         "quellmir-cli: Cannot list \"line\\nfeed.mpr\" as a line: its name holds a line feed (-0 writes names apart "
         "with NUL bytes).\n"},
        {"with -0 the names as they are, line feeds and all",
         odd,
         {"list", "--format", "names", "-0"},
         "#hash.mpr\0line\nfeed.mpr\0off.mps\0"s,
         0,
         {},
         ""},
        {"the same line feed when a filter reads the maps",
         odd,
         {"list", "--format", "names", "--name", "*"},
         "./#hash.mpr\noff.mps\n",
         1,
         {},
         "quellmir-cli: Cannot list \"line\\nfeed.mpr\" as a line: its name holds a line feed (-0 writes names apart "
         "with NUL bytes).\n"},
        {"names that would steer a terminal are shown escaped there",
         {{"\x1b[31mred.mpr", kAlpha}},
         {"list", "--format", "names"},
         "\\x1b[31mred.mpr\n",
         0,
         {},
         "",
         {},
         true},
        {"and written as they are elsewhere",
         {{"\x1b[31mred.mpr", kAlpha}},
         {"list", "--format", "names"},
         "\x1b[31mred.mpr\n",
         0,
         {},
         ""},
#endif
    };
    RunCases(cases);
}

// "list --format names --status enabled" writes byte for byte what save
// writes, on a terminal too.
TEST(Conventions, TheEnabledNamesAreWhatSaveWrites)
{
    // The empty folder checks that both commands agree on printing nothing. The others bring in
    // names that a line format has to treat with care: a leading #, a leading dash, letters beyond
    // ASCII and, where file names allow it, control characters.
    const std::vector<Folder> folders = {
        {},
        kThree,
        With(kThree, {{"bad.mpr", kBroken}, {"#hash.mpr", kAlpha}, {"-dash.mpr", kBeta}, {"caf\xC3\xA9.mpr", kGamma}}),
#ifndef _WIN32
        {{"line\nfeed.mpr", kBeta}, {"ok.mpr", kAlpha}, {"tab\t.mpr", kAlpha}, {"esc\x1b.mpr", kAlpha}},
#endif
    };
    for (const Folder& folder : folders) {
        // save writes a file format, so its output may not be escaped even on a terminal. This
        // listing has to follow it there, unlike the same format with -0 or without the status
        // filter.
        for (const bool terminal : {false, true}) {
            SCOPED_TRACE(std::to_string(folder.size()) + " maps" + (terminal ? ", on a terminal" : ""));
            const test_support::ScratchFolder place;
            for (const auto& [name, bytes] : folder)
                place.Write(name, bytes);
            // Both commands only read, so they can share one folder and see the same files.
            const Ran names = RunExactly(In(place.path(), {"list", "--format", "names", "--status", "enabled"}), terminal);
            const Ran saved = RunExactly(In(place.path(), {"save"}), terminal);
            // The error texts are not compared, as they differ on purpose: for a name with a line
            // feed one says it cannot list it, the other that it cannot save it. The status must
            // still agree.
            EXPECT_EQ(names.out, saved.out);
            EXPECT_EQ(names.status, saved.status);
        }
    }
}

// The thirteen keys an object of jsonl has, whatever the map. A value that does not exist is null
// there, while json leaves out error and file_hex when they do not apply.
const std::set<std::string> kEveryKey = {"bytes",  "class",       "error",  "file",    "file_hex",
                                         "height", "name",        "size",   "size_filter", "status",
                                         "terrain", "terrain_filter", "width"};

// Parses each line on its own and so fails on an object spread over several lines. A line that is
// not valid JSON, an empty one included, throws and fails the test.
std::vector<nlohmann::json> JsonLines(const std::string& text)
{
    std::vector<nlohmann::json> objects;
    std::size_t start = 0;
    // Stops when no further line feed is found, with start just behind the last one. For "{}\n{}"
    // that is 3 in a text of 5 bytes, so the unfinished line is not parsed but is caught by the
    // check below.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        objects.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    EXPECT_EQ(start, text.size()) << "every line ends in a line feed";
    return objects;
}

// Gives the keys as a set, so comparisons do not depend on their order; that order is checked
// where whole lines are compared as text.
std::set<std::string> Keys(const nlohmann::json& object)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

TEST(Conventions, JsonLinesHaveEveryKeyInEveryObject)
{
    // Besides the maps that read well this has one without a readable header, one whose width and
    // height are no plain numbers, and one whose name is not UTF-8. These are the cases in which
    // values turn into null or file_hex gets one.
    const Folder folder = With(kThree, {
                                           {"bad.mpr", kBroken},
                                           {"odd.mps", Map("Odd", "", " 64", "064")},
#ifndef _WIN32
                                           {"caf\xE9.mpr", kAlpha},
#endif
                                       });
    // One reader and then four, as the order and content of the lines may not depend on how many
    // maps are read at a time.
    for (const std::size_t readers : {1, 4}) {
        SCOPED_TRACE(std::to_string(readers) + " readers");
        maps::SetReaderCount(readers);
        const Ran run = RunIn(folder, {"list", "--format", "jsonl"});
        // bad.mpr makes the status 1 although it has a line of its own in the output.
        EXPECT_EQ(run.status, 1) << run.err;
        const std::vector<nlohmann::json> objects = JsonLines(run.out);
        ASSERT_EQ(objects.size(), folder.size());
        for (const nlohmann::json& object : objects)
            EXPECT_EQ(Keys(object), kEveryKey) << object.dump();
        // alpha.mpr is first in the list's order. Comparing the raw text also fixes the order of
        // the keys and the lack of spaces, which the parsed objects cannot show.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
                  R"({"bytes":81,"class":"Small","error":null,"file":"alpha.mpr","file_hex":null,"height":64,)"
                  R"("name":"Alpha Ridge","size":"64x64","size_filter":"small","status":"enabled","terrain":"Snow",)"
                  R"("terrain_filter":"snow","width":64})"
                  "\n");
        // The byte count and the status are known without reading the header, so they stay filled
        // in while the values from the header are null.
        EXPECT_NE(run.out.find(R"({"bytes":15,"class":null,"error":"Cannot read map \"bad.mpr\": it has no )"
                               R"(\"[Basic]\" section.","file":"bad.mpr","file_hex":null,"height":null,"name":null,)"
                               R"("size":null,"size_filter":null,"status":"enabled","terrain":null,)"
                               R"("terrain_filter":null,"width":null})"
                               "\n"),
                  std::string::npos)
            << run.out;
#ifndef _WIN32
        // The byte E9 is no valid UTF-8 on its own. It is shown as U+FFFD, which is EF BF BD in
        // UTF-8, and file_hex keeps the e9 of the real name.
        EXPECT_NE(run.out.find("\"file\":\"caf\xEF\xBF\xBD.mpr\",\"file_hex\":\"636166e92e6d7072\","), std::string::npos)
            << run.out;
#endif
        // As json has them, where json has them.
        const nlohmann::json array = nlohmann::json::parse(RunIn(folder, {"list", "--format", "json"}).out);
        // Must be fatal, since the loop below uses one index for both lists.
        ASSERT_EQ(array.size(), objects.size());
        // Goes through the keys of json and looks them up in jsonl, not the other way round,
        // because jsonl has keys that json leaves out. A key missing there makes at() throw.
        for (std::size_t i = 0; i < objects.size(); ++i)
            for (const auto& [key, value] : array[i].items())
                EXPECT_EQ(objects[i].at(key), value) << key;
    }
    // Takes back the reader count of the last pass, which would otherwise carry over into later
    // tests of this process.
    maps::SetReaderCount(0);
}

// Fixes which keys json has for a readable map and for one that cannot be read: eleven for the
// first, four for the second.
TEST(Conventions, JsonKeepsItsKeysAndGainsTheSizeNumbersAndFilterWords)
{
    const nlohmann::json array =
        nlohmann::json::parse(RunIn(With(kThree, {{"bad.mpr", kBroken}}), {"list", "--format", "json"}).out);
    // The order is alpha, bad, beta, Gamma, which is why index 1 below is the broken map.
    ASSERT_EQ(array.size(), 4u);
    const std::set<std::string> readable = {"bytes", "class", "file", "height", "name", "size", "size_filter",
                                            "status", "terrain", "terrain_filter", "width"};
    EXPECT_EQ(Keys(array[0]), readable);
    // The extra parentheses are needed because the macro would take the commas inside the braces
    // as separators of its own arguments.
    EXPECT_EQ(Keys(array[1]), (std::set<std::string>{"bytes", "error", "file", "status"}));
    EXPECT_EQ(Keys(array[2]), readable);
}

// Writes one map for each header, lists them in both JSON formats, and then feeds the filter words
// found there back into list to see that they choose the same map.
TEST(Conventions, SizeNumbersAndFilterWordsAsTheCoreReadsThem)
{
    // The first three members are header text as written into the map. The others are the values
    // expected, kept as JSON so that a number, a word and null can share one type.
    struct HeaderCase {
        std::string theater;
        std::string width;
        std::string height;
        nlohmann::json widthNumber;
        nlohmann::json heightNumber;
        nlohmann::json sizeFilter;
        nlohmann::json terrainFilter;
        std::string sizeClass;
    };
    const nlohmann::json null = nullptr;
    // A width or height becomes a number only when it is written in plain digits: " 64", "064",
    // "+64", "6.4" and "-1" give null, while "0" gives 0. The largest value taken is
    // 9007199254740991, which is 2^53 - 1; one more gives null. 64 by 126 is medium-tall and 126
    // by 64 medium-wide, though both are of class Medium. 96 by 64 has both numbers but fits no
    // size word, so its class is Unknown.
    const std::vector<HeaderCase> cases = {
        {"SNOW", "64", "64", 64, 64, "small", "snow", "Small"},
        {"temperate", "64", "126", 64, 126, "medium-tall", "temperate", "Medium"},
        {"Interior", "126", "64", 126, 64, "medium-wide", "interior", "Medium"},
        {"TEMPERATE", "96", "96", 96, 96, "large", "temperate", "Large"},
        {"SNOW", "126", "126", 126, 126, "huge", "snow", "Huge"},
        {"DESERT", "96", "64", 96, 64, null, null, "Unknown"},
        {"", "0", "1", 0, 1, null, null, "Unknown"},
        // The header reader trims the theater, not the width and height.
        {"SNOW ", " 64", "64 ", null, null, null, "snow", "Unknown"},
        {"snow", "064", "+64", null, null, null, "snow", "Unknown"},
        {"SNOW", "6.4", "-1", null, null, null, "snow", "Unknown"},
        {"SNOW", "9007199254740991", "9007199254740992", 9007199254740991u, null, null, "snow", "Unknown"},
        {"SNOW", "", "x", null, null, null, "snow", "Unknown"},
    };
    Folder folder;
    // The names run from 10m.mpr to 21m.mpr. Starting at 10 keeps the numbers at two digits, so
    // the list's order is the order of the cases; with 2m.mpr and 10m.mpr it would not be.
    for (std::size_t i = 0; i < cases.size(); ++i)
        folder[std::to_string(10 + i) + "m.mpr"] =
            Map("M", cases[i].theater, cases[i].width, cases[i].height);
    const test_support::ScratchFolder place;
    for (const auto& [name, bytes] : folder)
        place.Write(name, bytes);
    const std::vector<nlohmann::json> lines =
        JsonLines(RunExactly(In(place.path(), {"list", "--format", "jsonl"})).out);
    const nlohmann::json array = nlohmann::json::parse(RunExactly(In(place.path(), {"list", "--format", "json"})).out);
    // The loop below uses one index for the cases and both outputs, so a missing or extra object
    // has to end the test here.
    ASSERT_EQ(lines.size(), cases.size());
    ASSERT_EQ(array.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const HeaderCase& c = cases[i];
        // The quotes make leading and trailing spaces visible in a failure message.
        SCOPED_TRACE("\"" + c.theater + "\", \"" + c.width + "\", \"" + c.height + "\"");
        // Reading through at() also demands that the keys are there. A readable map without a size
        // word has size_filter as null in json too; the key is not left out.
        for (const nlohmann::json* object : {&lines[i], &array[i]}) {
            EXPECT_EQ(object->at("width"), c.widthNumber);
            EXPECT_EQ(object->at("height"), c.heightNumber);
            EXPECT_EQ(object->at("size_filter"), c.sizeFilter);
            EXPECT_EQ(object->at("terrain_filter"), c.terrainFilter);
            EXPECT_EQ(object->at("class"), c.sizeClass);
        }
        // A word fed back into its filter chooses the map, and a map with
        // none is chosen by no word of the filter.
        const std::string file = lines[i].at("file");
        // The file name is searched together with its line feed, so it has to end a line of the
        // listing. The captured case variables are those of the current loop turn, and the folder
        // is the one listed above.
        const auto chosen = [&](const char* filter, const std::string& words) {
            const Ran run = RunExactly(In(place.path(), {"list", "--format", "names", filter, words}));
            return run.out.find(file + "\n") != std::string::npos;
        };
        // A map with a word must be found by that word alone. One with null must stay out even
        // when the five size words are given together, so giving them all is not the same as
        // giving no filter.
        if (c.sizeFilter.is_string())
            EXPECT_TRUE(chosen("--size", c.sizeFilter.get<std::string>()));
        else
            EXPECT_FALSE(chosen("--size", "small,medium-tall,medium-wide,large,huge"));
        if (c.terrainFilter.is_string())
            EXPECT_TRUE(chosen("--terrain", c.terrainFilter.get<std::string>()));
        else
            EXPECT_FALSE(chosen("--terrain", "temperate,snow,interior"));
    }
}

// show shares its formats with list except names, and its rows must be the same ones list prints.
TEST(Conventions, ShowInEveryFormatOfList)
{
    const Folder folder = With(kThree, {{"bad.mpr", kBroken}, {"delta.mps", kDelta}});
    // In tsv the broken map has a row with its error and is also reported on standard error; the
    // status is 1. A name that is no map gets no row in any format, so json of nothing but such
    // names is an empty array, still valid JSON. Names are accepted by their stem here too:
    // "Gamma" finds Gamma.MPR, whose capital extension makes it disabled.
    RunCases({
        {"tsv, a map that cannot be read with its error",
         folder,
         {"show", "--format", "tsv", "alpha", "bad.mpr"},
         std::string(kTsvHead) + "alpha.mpr\tenabled\tAlpha Ridge\tSnow\t64x64\tSmall\t81\t\n" +
             "bad.mpr\tenabled\t\t\t\t\t15\tCannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n"},
        {"json",
         folder,
         {"show", "beta.mps", "--format", "json"},
         "[\n  {\n    \"bytes\": 79,\n    \"class\": \"Large\",\n    \"file\": \"beta.mps\",\n    \"height\": 96,\n"
         "    \"name\": \"Beta\",\n    \"size\": \"96x96\",\n    \"size_filter\": \"large\",\n"
         "    \"status\": \"disabled\",\n    \"terrain\": \"Temperate\",\n    \"terrain_filter\": \"temperate\",\n"
         "    \"width\": 96\n  }\n]\n",
         0,
         {},
         ""},
        {"jsonl, a name that is no map reported",
         folder,
         {"show", "--format", "jsonl", "Gamma", "missing"},
         R"({"bytes":81,"class":"Huge","error":null,"file":"Gamma.MPR","file_hex":null,"height":126,"name":"Gamma",)"
         R"("size":"126x126","size_filter":"huge","status":"disabled","terrain":"Interior","terrain_filter":"interior",)"
         R"("width":126})"
         "\n",
         1,
         {},
         "quellmir-cli: \"missing\" is not a map of this folder.\n"},
        {"json of no map at all", folder, {"show", "--format", "json", "missing"}, "[]\n", 1, {},
         "quellmir-cli: \"missing\" is not a map of this folder.\n"},
        {"text is the default",
         folder,
         {"show", "--format", "text", "alpha"},
         Block("alpha.mpr", "Alpha Ridge", "Snow", "64x64 (Small)", "81", "Enabled"),
         0,
         {},
         ""},
        {"names is list's alone",
         folder,
         {"show", "--format", "names", "alpha"},
         "",
         2,
         {},
         UsageError("--format: names not in {text,tsv,json,jsonl}")},
    });
    // Each map's row is the one list gives it.
    for (const char* format : {"tsv", "jsonl"}) {
        SCOPED_TRACE(format);
        const Ran listed = RunIn(folder, {"list", "--format", format});
        // Names the five maps of the folder in the list's order, so the outputs can be compared as
        // whole texts. The broken one is among them, which makes the messages and the status part
        // of the comparison.
        const Ran shown = RunIn(folder, {"show", "--format", format, "alpha.mpr", "bad.mpr", "beta.mps", "delta.mps",
                                         "Gamma.MPR"});
        EXPECT_EQ(shown.out, listed.out);
        EXPECT_EQ(shown.err, listed.err);
        EXPECT_EQ(shown.status, listed.status);
    }
}

}  // namespace
