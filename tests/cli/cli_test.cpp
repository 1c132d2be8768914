// SPDX-License-Identifier: MIT
// The commands' main paths, as table rows.
#include "cli/set_file.h"
#include "cli_case.h"
#include "maps/reader_pool.h"

#include <new>

namespace {

using namespace cli_testing;

// The header row has eight columns, so a data row holds seven tabs. A readable map ends in a tab
// because its error column is empty. A map that cannot be read leaves name, terrain, size and
// class empty, which puts five tabs between its status and its byte count.
const char* const kTsvHead = "file\tstatus\tname\tterrain\tsize\tclass\tbytes\terror\n";

// Standard error of a usage error: the message, then where help is.
std::string UsageError(const std::string& message)
{
    // The message comes without a final line feed, as one is added here, but it may hold a line
    // feed itself: some rows pass a message with the command's usage line below it. Not every exit
    // 2 has this tail. The refusals about choosing maps in one way are spelled out in their rows
    // without it.
    return "quellmir-cli: " + message +
           "\nRun \"quellmir-cli --help\" for the commands and \"quellmir-cli COMMAND --help\" for one.\n";
}

// Covers what list prints, which filters make it read maps, and how one unreadable map turns the
// exit status into 1 while the other maps are still listed. The same rows run twice, with
// different reader counts, so output and order may not depend on how the reading is shared out.
TEST(QuellmirCli, List)
{
    const std::vector<Case> cases{
        {"the text table, byte counts aligned on their last digit",
         kThree,
         {"list"},
         "FILE       STATUS    NAME         TERRAIN    SIZE            BYTES\n"
         "alpha.mpr  Enabled   Alpha Ridge  Snow       64x64 (Small)      81\n"
         "beta.mps   Disabled  Beta         Temperate  96x96 (Large)      79\n"
         "Gamma.MPR  Disabled  Gamma        Interior   126x126 (Huge)     81\n",
         0,
         {},
         ""},
        {"tsv without filters lists an unreadable map with its error, exit 1",
         With(kThree, {{"bad.mpr", kBroken}}),
         {"list", "--format", "tsv"},
         std::string(kTsvHead) + "alpha.mpr\tenabled\tAlpha Ridge\tSnow\t64x64\tSmall\t81\t\n" +
             "bad.mpr\tenabled\t\t\t\t\t15\tCannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n" +
             "beta.mps\tdisabled\tBeta\tTemperate\t96x96\tLarge\t79\t\n" +
             "Gamma.MPR\tdisabled\tGamma\tInterior\t126x126\tHuge\t81\t\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n"},
        {"a name filter leaves the unreadable map out, still exit 1",
         With(kThree, {{"bad.mpr", kBroken}}),
         {"list", "--format", "tsv", "--name", "*A*"},
         std::string(kTsvHead) + "alpha.mpr\tenabled\tAlpha Ridge\tSnow\t64x64\tSmall\t81\t\n" +
             "beta.mps\tdisabled\tBeta\tTemperate\t96x96\tLarge\t79\t\n" +
             "Gamma.MPR\tdisabled\tGamma\tInterior\t126x126\tHuge\t81\t\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n"},
        {"terrain and size filters are the ticked boxes; the status filter goes by name",
         With(kThree, {{"delta.mps", kDelta}}),
         {"list", "--format", "tsv", "--terrain", "snow,interior", "--size", "medium-wide,small",
          "--status", "disabled"},
         std::string(kTsvHead) + "delta.mps\tdisabled\tD\u00E9lta \u20AC\tSnow\t126x64\tMedium\t78\t\n",
         0,
         {},
         ""},
#ifdef _WIN32
        // A Windows name holds no tab or line feed, and is always Unicode:
        // the header's tab still becomes a space, and a name beyond ASCII
        // comes through the UTF-16 arguments and listing as UTF-8.
        {"a tab of the header is escaped in tsv",
         {{"tab name.mpr", Map("a\tb", "SNOW", "80", "80")}},
         {"list", "--format", "tsv"},
         std::string(kTsvHead) + "tab name.mpr\tenabled\ta\\tb\tSnow\t80x80\tUnknown\t73\t\n",
         0,
         {},
         ""},
        {"json carries names beyond ASCII exactly",
         {{"caf\xC3\xA9.mpr", kAlpha}, {"\xF0\x9F\x97\xBA.mps", kBroken}},
         {"list", "--format", "json"},
         "[\n"
         "  {\n"
         "    \"bytes\": 81,\n"
         "    \"class\": \"Small\",\n"
         "    \"file\": \"caf\u00E9.mpr\",\n"
         "    \"height\": 64,\n"
         "    \"name\": \"Alpha Ridge\",\n"
         "    \"size\": \"64x64\",\n"
         "    \"size_filter\": \"small\",\n"
         "    \"status\": \"enabled\",\n"
         "    \"terrain\": \"Snow\",\n"
         "    \"terrain_filter\": \"snow\",\n"
         "    \"width\": 64\n"
         "  },\n"
         "  {\n"
         "    \"bytes\": 15,\n"
         "    \"error\": \"Cannot read map \\\"\xF0\x9F\x97\xBA.mps\\\": it has no \\\"[Basic]\\\" section.\",\n"
         "    \"file\": \"\xF0\x9F\x97\xBA.mps\",\n"
         "    \"status\": \"disabled\"\n"
         "  }\n"
         "]\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"\xF0\x9F\x97\xBA.mps\": it has no \"[Basic]\" section.\n"},
#else
        {"tabs of names are escaped in tsv",
         {{"tab\tname.mpr", Map("a\tb", "SNOW", "80", "80")}},
         {"list", "--format", "tsv"},
         std::string(kTsvHead) + "tab\\tname.mpr\tenabled\ta\\tb\tSnow\t80x80\tUnknown\t73\t\n",
         0,
         {},
         ""},
        {"json carries names exactly, and the bytes of one that is not UTF-8",
         {{"caf\xE9.mpr", kAlpha}, {"new\nline.mps", kBroken}},
         {"list", "--format", "json"},
         "[\n"
         "  {\n"
         "    \"bytes\": 81,\n"
         "    \"class\": \"Small\",\n"
         "    \"file\": \"caf\uFFFD.mpr\",\n"
         "    \"file_hex\": \"636166e92e6d7072\",\n"
         "    \"height\": 64,\n"
         "    \"name\": \"Alpha Ridge\",\n"
         "    \"size\": \"64x64\",\n"
         "    \"size_filter\": \"small\",\n"
         "    \"status\": \"enabled\",\n"
         "    \"terrain\": \"Snow\",\n"
         "    \"terrain_filter\": \"snow\",\n"
         "    \"width\": 64\n"
         "  },\n"
         "  {\n"
         "    \"bytes\": 15,\n"
         "    \"error\": \"Cannot read map \\\"new\\nline.mps\\\": it has no \\\"[Basic]\\\" section.\",\n"
         "    \"file\": \"new\\nline.mps\",\n"
         "    \"status\": \"disabled\"\n"
         "  }\n"
         "]\n",
         1,
         {},
         "quellmir-cli: Cannot read map \"new\\nline.mps\": it has no \"[Basic]\" section.\n"},
#endif
        {"an invalid pattern reads nothing, exit 2",
         kThree,
         {"list", "--name", "[ab"},
         "",
         2,
         {},
         "quellmir-cli: The pattern \"[ab\" is not valid: the opening bracket at position 1 is never closed.\n"},
        {"a pattern character outside Windows-1252 matches no name",
         kThree,
         {"list", "--format", "tsv", "--name", "*\u2603*"},
         kTsvHead,
         0,
         {},
         ""},
        {"a value outside a filter's list is a usage error",
         kThree,
         {"list", "--terrain", "desert"},
         "",
         2,
         {},
         UsageError("--terrain: desert not in {temperate,snow,interior}")},
        {"an unknown format is a usage error",
         kThree,
         {"list", "--format", "xml"},
         "",
         2,
         {},
         UsageError("--format: xml not in {text,tsv,json,jsonl,names}")},
    };
    // On one reader, and on a pool whose readers make the rows' text.
    for (const std::size_t readers : {1, 4}) {
        // A failing row reports its own expectations only; this adds which of the two passes it
        // belongs to.
        SCOPED_TRACE(std::to_string(readers) + " readers");
        // The count is a setting of the process and not part of a row, so it has to be set before
        // the rows run.
        maps::SetReaderCount(readers);
        RunCases(cases);
    }
    // Without this the 4 of the last pass would stay in force for whatever test runs next in the
    // same process.
    maps::SetReaderCount(0);
}

// show keeps going past names it cannot serve and ends with 1, while view takes exactly one map
// and treats a second name as a usage error with 2.
TEST(QuellmirCli, ShowAndView)
{
    // In the first row both names outside the listing are reported before bad.mpr, although
    // bad.mpr stands between them in the arguments: names are settled first and maps are read
    // afterwards. The size 1,315 is the 81 bytes of kAlpha plus 1234 added ones. In the view row
    // CRLF becomes one line feed and a lone CR becomes one too, so "\r\r" gives an empty line. The
    // "a" is written \x61 there because a hex escape takes in every hex digit after it, and
    // "\xC7a" would be read as one number.
    RunCases({
        {"show: a block a map, a blank line between; names not of the listing and unreadable maps are reported",
         With(kThree, {{"bad.mpr", kBroken}, {"notes.txt", "x"}, {"delta.mps", kDelta}}),
         {"show", "alpha.mpr", "notes.txt", "bad.mpr", "delta.mps", "missing.mpr"},
         "File name: alpha.mpr\nName: Alpha Ridge\nTerrain: Snow\nSize: 64x64 (Small)\nFile size: 81 bytes\n"
         "Status: Enabled\n\n"
         "File name: delta.mps\nName: D\u00E9lta \u20AC\nTerrain: Snow\nSize: 126x64 (Medium)\n"
         "File size: 78 bytes\nStatus: Disabled\n",
         1,
         {},
         "quellmir-cli: \"notes.txt\" is not a map of this folder.\n"
         "quellmir-cli: \"missing.mpr\" is not a map of this folder.\n"
         "quellmir-cli: Cannot read map \"bad.mpr\": it has no \"[Basic]\" section.\n"},
        {"show groups digits of large files",
         {{"big.mpr", kAlpha + std::string(1234, 'x')}},
         {"show", "big.mpr"},
         "File name: big.mpr\nName: Alpha Ridge\nTerrain: Snow\nSize: 64x64 (Small)\nFile size: 1,315 bytes\n"
         "Status: Enabled\n",
         0,
         {},
         ""},
        {"view: the whole text as UTF-8 with line feeds",
         {{"a.mpr", "[Basic]\r\nName=\xC7\x61\r\rend\r"}},
         {"view", "a.mpr"},
         "[Basic]\nName=\u00C7a\n\nend\n",
         0,
         {},
         ""},
        {"view of a name not in the listing",
         kThree,
         {"view", "notes.txt"},
         "",
         1,
         {},
         "quellmir-cli: \"notes.txt\" is not a map of this folder.\n"},
        {"view takes one map",
         kThree,
         {"view", "alpha.mpr", "beta.mps"},
         "",
         2,
         {},
         UsageError("The following argument was not expected: beta.mps")},
    });
}

// Covers the three ways to choose maps (names, --all, filters), which may not be mixed, and the
// rule that a map which cannot be renamed does not stop the others.
TEST(QuellmirCli, EnableAndDisable)
{
    // A map counts as enabled only with the extension in small letters, so Gamma.MPR is renamed to
    // Gamma.mpr by enable. A problem with one map gives exit 1 with the rest done, and choosing in
    // no way or in two gives exit 2 with nothing done. The two rows with bad.mps differ in what
    // the filter needs: --size has to read the header, so the map is reported and left, while
    // --status goes by the file name, so the same broken map is renamed and the exit is 0.
    RunCases({
        {"a dry run prints the renames and changes nothing",
         kThree,
         {"enable", "--all", "--dry-run"},
         "beta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         {},
         ""},
        {"enable --all; a capital extension counts as disabled",
         kThree,
         {"enable", "--all"},
         "beta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         Renamed(kThree, {{"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}}),
         ""},
        {"named maps; one already disabled prints nothing",
         kThree,
         {"disable", "alpha.mpr", "beta.mps"},
         "alpha.mpr -> alpha.mps\n",
         0,
         Renamed(kThree, {{"alpha.mpr", "alpha.mps"}}),
         ""},
        {"a taken target is reported, the rest done, both files intact",
         With(kThree, {{"beta.mpr", "another file"}}),
         {"enable", "--all"},
         "Gamma.MPR -> Gamma.mpr\n",
         1,
         Renamed(With(kThree, {{"beta.mpr", "another file"}}), {{"Gamma.MPR", "Gamma.mpr"}}),
         "quellmir-cli: Cannot enable \"beta.mps\": \"beta.mpr\" already exists.\n"},
        {"a dry run reports a taken target too",
         With(kThree, {{"beta.mpr", "another file"}}),
         {"enable", "--dry-run", "beta.mps"},
         "",
         1,
         {},
         "quellmir-cli: Cannot enable \"beta.mps\": \"beta.mpr\" already exists.\n"},
        {"a named map that does not exist is reported, the rest done",
         kThree,
         {"enable", "missing.mps", "beta.mps"},
         "beta.mps -> beta.mpr\n",
         1,
         Renamed(kThree, {{"beta.mps", "beta.mpr"}}),
         "quellmir-cli: \"missing.mps\" is not a map of this folder.\n"},
        {"filters choose through the search; an unreadable map is reported and left",
         With(kThree, {{"bad.mps", kBroken}}),
         {"enable", "--size", "huge,large"},
         "beta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         1,
         Renamed(With(kThree, {{"bad.mps", kBroken}}), {{"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}}),
         "quellmir-cli: Cannot read map \"bad.mps\": it has no \"[Basic]\" section.\n"},
        {"the status filter alone reads no map",
         With(kThree, {{"bad.mps", kBroken}}),
         {"enable", "--status", "disabled"},
         "bad.mps -> bad.mpr\nbeta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         Renamed(With(kThree, {{"bad.mps", kBroken}}),
                 {{"bad.mps", "bad.mpr"}, {"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}}),
         ""},
        {"no selector is a usage error",
         kThree,
         {"enable"},
         "",
         2,
         {},
         "quellmir-cli: Choose the maps to enable in one way: by name, with --all, or with filters.\n"},
        {"names together with filters are a usage error",
         kThree,
         {"disable", "alpha.mpr", "--name", "a*"},
         "",
         2,
         {},
         "quellmir-cli: Choose the maps to disable in one way: by name, with --all, or with filters.\n"},
        {"--all with names is a usage error",
         kThree,
         {"disable", "--all", "alpha.mpr"},
         "",
         2,
         {},
         "quellmir-cli: Choose the maps to disable in one way: by name, with --all, or with filters.\n"},
    });
}

// save writes the enabled names, and apply makes a folder match such a list. Problems found while
// planning refuse the whole set with exit 2 and no rename; a failure during the renames undoes
// those already made and ends with 1.
TEST(QuellmirCli, SaveAndApply)
{
#ifdef _WIN32
    // No Windows name holds a line feed, so every map goes into the set.
    const Folder odd = {{"#hash.mpr", kAlpha}, {"off.mps", kGamma}};
    // No name has to be left out here, so saving the odd folder succeeds silently; the other
    // branch expects a message and 1.
    const int oddStatus = 0;
    const char* const oddError = "";
#else
    // The name with a line feed would read back as two lines of a set. It is left out and
    // reported, while #hash.mpr is still written, which makes the result partly done. off.mps is
    // disabled and so appears in neither output.
    const Folder odd = {{"#hash.mpr", kAlpha}, {"line\nfeed.mpr", kBeta}, {"off.mps", kGamma}};
    const int oddStatus = 1;
    const char* const oddError = "quellmir-cli: Cannot save \"line\\nfeed.mpr\" in a set: its name holds a line feed.\n";
#endif
    // This is what kThree becomes under a set naming beta and Gamma: alpha is not listed and gets
    // disabled, the other two get enabled. It is the expected end of the first apply row and the
    // starting folder of the way-back row.
    const Folder applied = Renamed(kThree, {{"alpha.mpr", "alpha.mps"}, {"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}});
    // In the first apply row "# wanted" and the blank line are skipped, "./beta.mpr" loses its CR
    // and its "./", and "Gamma.mps" still asks for Gamma to be enabled, since a set lists maps
    // whatever status their name shows. An empty folder field cannot mean that the folder ends
    // empty, as rows that only print use it too. The way-back row restores the statuses but not
    // the old spelling: Gamma ends as Gamma.mps, not as Gamma.MPR.
    RunCases({
        {"save to standard output, a # name made safe, a line feed name reported",
         odd,
         {"save"},
         "./#hash.mpr\n",
         oddStatus,
         {},
         oddError},
        {"save replaces the user's set file and nothing else",
         With(kThree, {{"set.txt", "old set\n"}}),
         {"save", "set.txt"},
         "",
         0,
         With(kThree, {{"set.txt", "alpha.mpr\n"}}),
         ""},
        {"save refuses a file named like a map, which stays as it was",
         kThree,
         {"save", "beta.mps"},
         "",
         2,
         {},
         "quellmir-cli: Cannot write the set \"beta.mps\": a name ending in \".mpr\" or \".mps\" is a map's, and no map "
         "is ever overwritten.\n"},
        {"apply: comments, blank lines, ./, CRLF and a disabled name",
         With(kThree, {{"set", "# wanted\r\n\r\n./beta.mpr\r\nGamma.mps\n"}}),
         {"apply", "set"},
         "alpha.mpr -> alpha.mps\nbeta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         With(applied, {{"set", "# wanted\r\n\r\n./beta.mpr\r\nGamma.mps\n"}}),
         ""},
        {"apply --dry-run prints the plan and renames nothing",
         With(kThree, {{"set", "beta.mpr\nGamma.mpr\n"}}),
         {"apply", "set", "--dry-run"},
         "alpha.mpr -> alpha.mps\nbeta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         {},
         ""},
        {"apply refuses as a whole when a listed name has no map",
         With(kThree, {{"set", "beta.mpr\nghost.mpr\n"}}),
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: \"ghost.mpr\" of the set \"set\" is no map of this folder.\n"
         "quellmir-cli: Nothing was renamed: the set \"set\" cannot be applied as a whole.\n"},
        {"apply refuses as a whole when a planned target is taken",
         With(kThree, {{"set", "beta.mpr\n"}, {"alpha.mps", "taken"}}),
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: Cannot disable \"alpha.mpr\": \"alpha.mps\" already exists.\n"
         "quellmir-cli: Nothing was renamed: the set \"set\" cannot be applied as a whole.\n"},
#ifndef _WIN32
        {"apply refuses two maps whose enabled name is one",
         {{"x.MPS", kAlpha}, {"x.mps", kBeta}, {"set", "x.mpr\n"}},
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: Cannot enable \"x.mps\": \"x.mpr\" already exists.\n"
         "quellmir-cli: Nothing was renamed: the set \"set\" cannot be applied as a whole.\n"},
#endif
        {"apply leaves the disabled name where both names exist, with a warning",
         {{"x.mpr", kAlpha}, {"x.mps", kBeta}, {"set", "x.mpr\n"}},
         {"apply", "set"},
         "",
         0,
         {},
         "quellmir-cli: \"x.mps\" is left as it is: the map is enabled as \"x.mpr\".\n"},
#ifdef _WIN32
        // "Gamma.mpr" is "Gamma.MPR" itself here: another program takes the
        // second rename's target instead.
        {"a rename failing midway undoes those made, and nothing is replaced",
         With(kThree, {{"set", "beta.mpr\nGamma.mpr\n"}}),
         {"apply", "set"},
         "alpha.mpr -> alpha.mps\nalpha.mps -> alpha.mpr\n",
         1,
         With(kThree, {{"set", "beta.mpr\nGamma.mpr\n"}, {"beta.mpr", "written by another program"}}),
         "quellmir-cli: Cannot rename \"beta.mps\" to \"beta.mpr\": \"beta.mpr\" already exists. The renames already "
         "made were undone.\n",
         [](const std::filesystem::path& folder, const std::string& from, const std::string&) {
             // The hook is called with the old name just before that rename, after the plan has
             // been checked. Had beta.mpr been there earlier, the set would have been refused with
             // exit 2. At this point only alpha has been renamed, so a single undo line follows.
             if (from == "beta.mps")
                 std::ofstream(folder / "beta.mpr") << "written by another program";
         }},
#else
        {"a rename failing midway undoes those made, and nothing is replaced",
         With(kThree, {{"set", "beta.mpr\nGamma.mpr\n"}}),
         {"apply", "set"},
         "alpha.mpr -> alpha.mps\nbeta.mps -> beta.mpr\nbeta.mpr -> beta.mps\nalpha.mps -> alpha.mpr\n",
         1,
         With(kThree, {{"set", "beta.mpr\nGamma.mpr\n"}, {"Gamma.mpr", "written by another program"}}),
         "quellmir-cli: Cannot rename \"Gamma.MPR\" to \"Gamma.mpr\": \"Gamma.mpr\" already exists. The renames "
         "already made were undone.\n",
         [](const std::filesystem::path& folder, const std::string& from, const std::string&) {
             // Gamma comes last in the plan, so two renames are already made when its target
             // appears. They are undone in reverse, beta before alpha, and the undo lines are
             // printed like the renames. The file written here must survive with its content,
             // which the expected folder checks.
             if (from == "Gamma.MPR")
                 std::ofstream(folder / "Gamma.mpr") << "written by another program";
         }},
#endif
        {"save then apply is the way back after a bulk change",
         With(applied, {{"before", "alpha.mpr\n"}}),
         {"apply", "before"},
         "alpha.mps -> alpha.mpr\nbeta.mpr -> beta.mps\nGamma.mpr -> Gamma.mps\n",
         0,
         With(Renamed(applied, {{"alpha.mps", "alpha.mpr"}, {"beta.mpr", "beta.mps"}, {"Gamma.mpr", "Gamma.mps"}}),
              {{"before", "alpha.mpr\n"}}),
         ""},
        {"a set file that cannot be read",
         kThree,
         {"apply", "nowhere"},
         "",
         2,
         {},
         "quellmir-cli: Cannot read the set \"nowhere\": No such file or directory.\n"},
    });
}

// check ends with 1 as soon as it prints a finding and with 0 when there is none. The rows after
// it cover the program's own options and its usage errors.
TEST(QuellmirCli, CheckAndTheProgram)
{
    // The findings come by kind: both-names, unreadable, duplicate-name, odd-case. Duplicate map
    // names are compared without regard to case, so "alpha RIDGE" in B.MPR joins Alpha Ridge of
    // a.mpr and d.mpr, and the line shows the spelling of the first map. c.mps has no readable
    // name and takes no part in that. odd-case looks at the extension alone: xY.mps is not
    // reported, e.Mps is. For the same reason kThree still has one finding, Gamma.MPR, and exit 1.
    RunCases({
        {"check: each kind in its order, list order within a kind",
         {{"a.mpr", kAlpha}, {"a.mps", kBeta}, {"B.MPR", Map("alpha RIDGE", "SNOW", "1", "1")},
          {"c.mps", kBroken}, {"d.mpr", kAlpha}, {"e.Mps", kGamma}},
         {"check"},
         "both-names\ta.mpr\ta.mps\n"
         "unreadable\tc.mps\tCannot read map \"c.mps\": it has no \"[Basic]\" section.\n"
         "duplicate-name\tAlpha Ridge\ta.mpr\tB.MPR\td.mpr\n"
         "odd-case\tB.MPR\n"
         "odd-case\te.Mps\n",
         1,
         {},
         ""},
        {"check: both names of a map, also where their letters differ in case, beyond ASCII too",
         {{"ÉCOLE.mpr", kAlpha}, {"école.mps", kBeta}, {"Xy.mpr", kGamma}, {"xY.mps", kDelta}},
         {"check"},
         "both-names\tXy.mpr\txY.mps\n"
         "both-names\tÉCOLE.mpr\técole.mps\n",
         1,
         {},
         ""},
        {"check of a sound folder", kThree, {"check"}, "odd-case\tGamma.MPR\n", 1, {}, ""},
        {"check with nothing to report", {{"a.mpr", kAlpha}}, {"check"}, "", 0, {}, ""},
        {"--version", {}, {"--version"}, "quellmir-cli 1.00\n", 0, {}, ""},
        {"no command is a usage error, with the usage line",
         {},
         {},
         "",
         2,
         {},
         UsageError("A command is required\nUsage: quellmir-cli [OPTIONS] COMMAND")},
        {"an unknown option is named, with the command's usage line",
         {},
         {"list", "--colour"},
         "",
         2,
         {},
         UsageError("unknown option '--colour'\nUsage: quellmir-cli list [OPTIONS]")},
    });
}

// Calls cli::Run directly with an argument array, the way a main function would, instead of going
// through a row.
TEST(QuellmirCli, HelpOfACommandIsNoError)
{
    std::ostringstream out;
    std::ostringstream err;
    // Streams cannot be copied, so the context works on these two, which must outlive the call and
    // are read after it.
    cli::Context context{out, err, {}};
    const char* argv[] = {"quellmir-cli", "enable", "--help"};
    // The array has no closing null pointer, so the count passed must equal its number of entries,
    // the program name included.
    EXPECT_EQ(cli::Run(3, argv, context), 0);
    const std::string help = out.str();
    // The leading line feed in the search text makes the usage start a line of its own, with some
    // text above it.
    const std::size_t usage = help.find("\nUsage: quellmir-cli enable [OPTIONS] [MAP...]\n");
    // Has to be fatal: with npos the usage + 1 below would wrap round to 0 and compare against a
    // meaningless position.
    ASSERT_NE(usage, std::string::npos) << help;
    // find gives the first "Usage" of the text, and usage points at the line feed before it, hence
    // the + 1. A program usage printed ahead of the command's would be found first and fail here.
    EXPECT_EQ(help.find("Usage"), usage + 1) << "the command's own help, not the program's:\n" << help;
    EXPECT_NE(help.find("--dry-run"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

// A folder that cannot be entered ends the run with 2 before list prints anything, and the message
// quotes the folder as it was given.
TEST(QuellmirCli, FolderThatCannotBeEntered)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    // The path is relative, so the test counts on no such folder below the directory the tests run
    // in.
    const char* argv[] = {"quellmir-cli", "-C", "no/such/folder", "list"};
    EXPECT_EQ(cli::Run(4, argv, context), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "quellmir-cli: Cannot enter the folder \"no/such/folder\": No such file or directory.\n");
}

// Covers how loosely or strictly arguments are read: suggestions for a mistyped command, letter
// case of filter values, a leading "./", and which file names save refuses.
TEST(QuellmirCli, Conventions)
{
    // With the mixed-case filters beta passes terrain and size but is disabled, so alpha alone is
    // listed. One leading "./" is taken off, which lets "./-x.mps" name a map starting with a
    // dash, and the output shows the name without it; "././alpha.mpr" still holds a slash after
    // that and names nothing. "oldmpr" does not end in ".mpr", so save may write it, and its
    // content is the one enabled map of kThree.
    RunCases({
        {"a mistyped command is unknown, with the nearest suggested",
         kThree,
         {"lst"},
         "",
         2,
         {},
         UsageError("Unknown command \"lst\"; did you mean \"list\"?")},
        {"filter values in any letter case, as the output spells them",
         kThree,
         {"list", "--format", "tsv", "--terrain", "Snow,TEMPERATE", "--size", "Small,large", "--status", "Enabled"},
         std::string(kTsvHead) + "alpha.mpr\tenabled\tAlpha Ridge\tSnow\t64x64\tSmall\t81\t\n",
         0,
         {},
         ""},
        {"a leading ./ names the map itself, past option parsing too",
         With(kThree, {{"-x.mps", kBeta}}),
         {"enable", "--", "./-x.mps", "./beta.mps"},
         "-x.mps -> -x.mpr\nbeta.mps -> beta.mpr\n",
         0,
         Renamed(With(kThree, {{"-x.mps", kBeta}}), {{"-x.mps", "-x.mpr"}, {"beta.mps", "beta.mpr"}}),
         ""},
        {"any other slash is no map of the folder",
         kThree,
         {"show", "././alpha.mpr"},
         "",
         1,
         {},
         "quellmir-cli: \"././alpha.mpr\" is not a map of this folder.\n"},
        {"a set file named like a map only without its dot is a set file",
         kThree,
         {"save", "oldmpr"},
         "",
         0,
         With(kThree, {{"oldmpr", "alpha.mpr\n"}}),
         ""},
    });
}

// A set file is read only up to its cap, whatever its size; a bad line is
// quoted only in part.
TEST(QuellmirCli, SetFilesOfAnySize)
{
    // Rows of their own, because here the set file is made by code and the message is checked in
    // part, not as a whole.
    struct SizeCase {
        const char* label;
        // Gets the full path of the set to create, in a folder that already holds the maps.
        std::function<void(const std::filesystem::path& set)> write;
        const char* errHas;
    };
    // Both files begin with the valid line "alpha.mpr", so the tests also show that a good start
    // is not applied when the rest is refused.
    const std::vector<SizeCase> cases = {
        {"beyond 64 MiB, sparse",
         [](const std::filesystem::path& set) {
             // The temporary stream is closed at the end of this statement, so its text is in the
             // file before the next one changes the size.
             std::ofstream(set) << "alpha.mpr\n";
             // One byte past the cap is the smallest size to be refused. Growing a file this way
             // fills it with zero bytes and needs no 64 MiB buffer in the test.
             std::filesystem::resize_file(set, maps::kMaxSetFileBytes + 1);
         },
         "it holds more than 64 MiB"},
        {"a line beyond 4 KiB",
         [](const std::filesystem::path& set) { std::ofstream(set) << "alpha.mpr\n" << std::string(100000, 'x') << '\n'; },
         "line 2 is longer than 4,096 bytes"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case, so neither the set nor any rename of one can affect the
        // other.
        const test_support::ScratchFolder folder;
        for (const auto& [name, bytes] : kThree)
            folder.Write(name, bytes);
        c.write(folder.path() / "set");
        std::ostringstream out;
        std::ostringstream err;
        cli::Context context{out, err, {}};
        // Reading the set fails before there is a plan, so this is a refusal with 2, not a partly
        // done run with 1.
        EXPECT_EQ(RunCli(In(folder.path(), {"apply", "set"}), context), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
        // The second case has a line of 100,000 bytes, so quoting it in whole would go far past
        // this bound.
        EXPECT_LT(err.str().size(), 300u) << "a bad line is quoted in part only";
        // The set is the test's own file; with it gone the folder must equal kThree exactly, which
        // shows that no map was renamed, added or lost.
        std::filesystem::remove(folder.path() / "set");
        EXPECT_EQ(FolderContents(folder.path()), kThree);
    }
}

// A line of a set is taken up to 4,096 bytes, its CR of a CRLF not counted.
TEST(QuellmirCli, SetLinesOfUpTo4096Bytes)
{
    // Takes its length from the constant the reader uses, while the message below spells out
    // 4,096; changing the limit means changing both.
    std::string longest(maps::kMaxSetLineBytes, 'x');
    // The # turns the long line into a comment. Otherwise a line of allowed length would be looked
    // up as a map name and refused for having no map, which would hide what is tested.
    longest.front() = '#';
    // The quote stops after 64 bytes, here the # and 63 times x, and three dots mark the cut.
    const std::string refused = "quellmir-cli: Cannot read the set \"set\": line 1 is longer than 4,096 bytes, "
                                "which no map's name is (\"" +
                                longest.substr(0, 64) + "...\").\n";
    const auto set = [](const std::string& text) { return With(kThree, {{"set", text}}); };
    // The accepted rows print nothing because the set lists alpha.mpr and kThree already has just
    // that map enabled. With 4,096 bytes and CRLF the line holds 4,097 bytes before its line feed,
    // yet it passes since the CR is not counted; one more x is refused with either line ending.
    // The refused line starts with # as well, so the length is checked even for a comment.
    RunCases({
        {"4,096 bytes", set(longest + "\nalpha.mpr\n"), {"apply", "set"}, "", 0, {}, ""},
        {"4,096 bytes and CRLF", set(longest + "\r\nalpha.mpr\r\n"), {"apply", "set"}, "", 0, {}, ""},
        {"4,097 bytes", set(longest + "x\nalpha.mpr\n"), {"apply", "set"}, "", 2, {}, refused},
        {"4,097 bytes and CRLF", set(longest + "x\r\nalpha.mpr\r\n"), {"apply", "set"}, "", 2, {}, refused},
    });
}

// A command that fails once it has renamed a map has done something: exit 1, not 2.
TEST(QuellmirCli, AFailureAfterARenameIsPartlyDone)
{
    // enable does not undo its renames as apply does: beta stays enabled, and its line stays in
    // the output. The exit status 1 tells a script that the folder has changed.
    RunCase({"enable --all, out of memory before its second rename",
             kThree,
             {"enable", "--all"},
             "beta.mps -> beta.mpr\n",
             1,
             Renamed(kThree, {{"beta.mps", "beta.mpr"}}),
             "quellmir-cli: Cannot finish \"enable\": std::bad_alloc.\n",
             [](const std::filesystem::path&, const std::string& from, const std::string&) {
                 // beta comes before Gamma in the list's order, so throwing on this name leaves
                 // exactly one rename made.
                 if (from == "Gamma.MPR")
                     throw std::bad_alloc();
             }});
}

// On a folder nobody changes meanwhile, a dry run says exactly what the
// real run then does: the same lines, the same messages, the same status.
TEST(QuellmirCli, DryRunAndRealRunAgree)
{
    // Holds no expected text: the two runs of a plan are compared with each other, so rows need
    // just the folder and the command.
    struct Plan {
        const char* label;
        Folder folder;
        std::vector<std::string> arguments;  // without --dry-run
        // For what a list of names and bytes cannot express, such as a hard link. It stays empty
        // in plans that have no use for it.
        std::function<void(const std::filesystem::path& folder)> prepare = {};
    };
    // In the first plan beta is reported as taken and Gamma is renamed. In the second the set
    // lists beta alone, so alpha is disabled, beta enabled and Gamma left.
    std::vector<Plan> plans = {
        {"enable --all with a taken target", With(kThree, {{"beta.mpr", "another file"}}), {"enable", "--all"}},
        {"apply with a set to undo", With(kThree, {{"set", "beta.mpr\n"}}), {"apply", "set"}},
#ifndef _WIN32
        // The other spelling is another entry of the same file: a case-only
        // rename would remove a name, so the rename refuses, and so must the plan.
        {"enable --all where the other spelling is a hard link of the file",
         kThree,
         {"enable", "--all"},
         [](const std::filesystem::path& folder) {
             // Runs after Gamma.MPR has been written, as a link needs an existing file to point
             // to.
             std::filesystem::create_hard_link(folder / "Gamma.MPR", folder / "Gamma.mpr");
         }},
        {"apply where the other spelling is a hard link of the file",
         With(kThree, {{"set", "Gamma.mpr\nalpha.mpr\n"}}),
         {"apply", "set"},
         [](const std::filesystem::path& folder) {
             std::filesystem::create_hard_link(folder / "Gamma.MPR", folder / "Gamma.mpr");
         }},
#endif
    };
    for (const Plan& plan : plans) {
        SCOPED_TRACE(plan.label);
        // Indexed by the dryRun flag: false is 0 and holds the real run, true is 1 and holds the
        // dry run.
        std::string told[2];
        for (const bool dryRun : {true, false}) {
            // Each run gets a new folder, since the real one renames maps and a shared folder
            // would show the other run a different start.
            const test_support::ScratchFolder folder;
            for (const auto& [name, bytes] : plan.folder)
                folder.Write(name, bytes);
            // Calling an empty std::function throws, so plans without a step of their own are
            // passed over.
            if (plan.prepare)
                plan.prepare(folder.path());
            told[dryRun] = Told(folder.path(), plan.arguments, dryRun);
        }
        EXPECT_EQ(told[true], told[false]);
    }
}

}  // namespace
