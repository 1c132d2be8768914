// SPDX-License-Identifier: MIT
// Names and Name= lines that try to steer a terminal or forge output lines:
// text shows every control character and every byte that is no UTF-8, tsv escapes them so that unescaping
// gives the exact bytes back, json is exact with \u escapes.
#include <nlohmann/json.hpp>

#include <set>

#include "cli_case.h"
#include "maps/maps.h"

namespace {

using namespace cli_testing;

// The bytes behind a tsv field or an escaped text, read as strictly as the
// manual page gives the escapes: a backslash, TAB, LF and CR only as "\\",
// "\t", "\n" and "\r", any other byte only as "\x" and two lower-case
// digits, and only a byte that is to be escaped (C0, DEL, beyond ASCII).
std::string Unescaped(std::string_view field)
{
    std::string bytes;
    // The index also moves inside the body: a named escape takes one byte more than a plain one,
    // and "\x1b" three more, so the loop's own step lands on the byte after the escape.
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        // A backslash that ends the field gives kind NUL, which is neither a named escape nor an
        // 'x', so it ends in the failure below instead of a read past the end.
        const char kind = ++i < field.size() ? field[i] : '\0';
        // The two literals run in parallel: 'n' is at index 2 of "\\tnr", and index 2 of the
        // literal below is the line feed.
        const std::size_t named = std::string_view("\\tnr").find(kind);
        if (named != std::string_view::npos) {
            bytes += "\\\t\n\r"[named];
            continue;
        }
        // After a backslash at the very end, i equals the size, and substr would throw for i + 1.
        // The clamp gives empty digits instead, which count as no hex.
        const std::string_view digits = field.substr(std::min(i + 1, field.size()), 2);
        const bool hex = digits.size() == 2 && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        if (kind != 'x' || !hex) {
            // A non-fatal failure, because a function that returns a value cannot use ASSERT. The
            // byte given is that of the backslash, and the caller gets what was decoded so far.
            ADD_FAILURE() << "no escape of the manual page at byte " << i - 1 << " of " << field;
            return bytes;
        }
        const auto byte = static_cast<unsigned char>(std::stoi(std::string(digits), nullptr, 16));
        const bool hasItsOwn = byte == '\t' || byte == '\n' || byte == '\r';
        // Checks that the escape was needed and is the right one: "\x1b" and "\x7f" pass, while
        // "\x41" fails because A is printable, and "\x09" because a tab has to be "\t".
        EXPECT_TRUE((byte < 0x20 && !hasItsOwn) || byte >= 0x7F)
            << "\\x" << digits << " has another form, or none, in " << field;
        bytes += static_cast<char>(byte);
        // i stands on the 'x'; two further puts it on the last digit, and the loop's step then
        // leaves the escape.
        i += 2;
    }
    return bytes;
}

// Gives one part more than there are separators, so text whose lines all end in a line feed has an
// empty last part: "a\nb\n" gives "a", "b" and "". The tests check that last part, which shows
// that the final line was ended, and drop it before counting.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// What a terminal would act on: a C0 control other than the line feed, DEL,
// or a C1 control as UTF-8.
bool SteersATerminal(std::string_view text)
{
    // TAB and NUL count as steering too. A lone 0x9B does not, since only the pair 0xC2 0x80 to
    // 0xC2 0x9F is looked for; that is why the first test also asks for valid UTF-8.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return true;
        // 0xC2 also begins printable characters: 0xC2 0xA0, the no-break space, lies just past the
        // range and must not be reported.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// One map of the test folder. The file names have to differ from each other, as they are the keys
// of the folder and the tests expect one listed entry for each element of kHostile.
struct Hostile {
    std::string file;
    std::string name;  // the Name= line's value, Windows-1252
};

// Windows names hold no control characters; header texts are hostile everywhere.
const std::vector<Hostile> kHostile = {
    {"title.mpr", "\x1b]0;owned\x07"},
    {"clear.mps", "\x1b[2J\x1b[H\x7f"},
    {"undefined.mpr", "\x81\x8d\x8f\x90\x9d and \x9b"},
    {"slash.mps", "C:\\maps\\x"},
#ifndef _WIN32
    {"back\\slash.mps", "x"},
    {"clip\x1b]52;c;aGk=\x07.mpr", "tab\there"},
    {"line\nStatus: Enabled.mps", "vt\x0b ff\x0c nul-free"},
    {"c1\xc2\x9b" "2J.mpr", "bell\x07"},
    {"raw\x9b\xff.mps", "plain"},
    {"carriage\rreturn.mpr", "return"},
    {"last c1 \xc2\x9f, then \xc2\xa0.mps", "the last C1"},
#endif
};

// The folder that the tests here list, built from kHostile alone, so a new element there is
// covered by all of the round trips without further changes.
Folder HostileFolder()
{
    Folder folder;
    for (const Hostile& map : kHostile)
        folder[map.file] = Map(map.name, "SNOW", "64", "64");
    return folder;
}

struct Output {
    std::string out;
    std::string err;
    int status;
};

Output RunOn(const Folder& files, const std::vector<std::string>& arguments, bool terminal = false)
{
    // Each run gets a folder of its own, so the renames of an "enable --all" are not seen by the
    // run after it.
    const test_support::ScratchFolder folder;
    for (const auto& [name, bytes] : files)
        folder.Write(name, bytes);
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    // The streams are strings in either case; this flag alone tells the command that its output
    // goes to a terminal.
    context.outIsTerminal = terminal;
    const int status = RunCli(In(folder.path(), arguments), context);
    return {out.str(), err.str(), status};
}

TEST(HostileNames, TextAndMessagesSteerNothing)
{
    // Each run pretends to write to a terminal, and both its output and its messages are searched.
    const Folder folder = HostileFolder();
    std::vector<std::string> everyMap = {"show"};
    for (const Hostile& map : kHostile)
        everyMap.push_back(map.file);
    // tsv's own tabs are no steering; every other format's output has none.
    std::vector<std::string> everyMapAsJsonLines = everyMap;
    // The format follows the file names, so this run shows the same maps as everyMap.
    everyMapAsJsonLines.insert(everyMapAsJsonLines.end(), {"--format", "jsonl"});
    // Besides the plain commands, some runs fail on purpose (a missing file, an unfinished
    // pattern, an unknown command), because error messages quote what the user typed. NUL counts
    // as steering, so the "-0" run passes only while no NUL byte goes out to a terminal.
    const std::vector<std::vector<std::string>> runs = {
        {"list"},
        {"list", "--format", "names"},
        {"list", "--format", "names", "-0"},
        {"list", "--format", "jsonl"},
        everyMap,
        everyMapAsJsonLines,
        {"check"},
        {"enable", "--all"},
        {"disable", "--all", "--dry-run"},
        {"show", "\x1b[2Jmissing.mpr", "clear.mps\x1b[1m"},
        {"view", "title.mpr"},
        {"list", "--name", "[\x1b"},
        {"bogus\x1b]0;x\x07"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        // Names a run by its first, second and last argument, since the full list of files would
        // be long and hostile itself.
        SCOPED_TRACE(arguments.front() + " " + (arguments.size() > 1 ? arguments[1] : "") + " " + (arguments.size() > 2 ? arguments.back() : ""));
        const Output output = RunOn(folder, arguments, true);
        EXPECT_FALSE(SteersATerminal(output.out)) << output.out;
        EXPECT_FALSE(SteersATerminal(output.err)) << output.err;
        // A byte that is no UTF-8 (a lone 0x9B is CSI to an 8-bit terminal) goes out escaped.
        EXPECT_TRUE(maps::IsValidUtf8(output.out)) << output.out;
        EXPECT_TRUE(maps::IsValidUtf8(output.err)) << output.err;
        // The file name with a line feed in it would begin a line with this text if a message
        // printed it raw. Only the messages are searched for it; the lines of "show" are counted
        // below.
        EXPECT_EQ(output.err.find("\nStatus: Enabled"), std::string::npos);
    }
    // One block of six lines a map: no line is forged by a name.
    const Output shown = RunOn(folder, everyMap);
    // Six lines for each map and an empty line between two maps make 6n + (n - 1) = 7n - 1: 76
    // line feeds for 11 maps, 27 for the 4 that Windows gets. A raw line feed in a name would add
    // one.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), static_cast<long>(kHostile.size() * 7 - 1));
    EXPECT_NE(shown.out.find("Name: \\x1b]0;owned\\x07\n"), std::string::npos) << shown.out;
    // The five bytes that Windows-1252 leaves undefined become the C1 characters of the same
    // number, so 0x81 turns into 0xC2 0x81 and is shown escaped. 0x9B is a printable quotation
    // mark there and goes out as its three UTF-8 bytes.
    EXPECT_NE(shown.out.find("Name: \\xc2\\x81\\xc2\\x8d\\xc2\\x8f\\xc2\\x90\\xc2\\x9d and \xe2\x80\xba\n"),
              std::string::npos)
        << shown.out;
    // A backslash of the name is doubled, so that "\x" typed into a name cannot be taken for an
    // escape.
    EXPECT_NE(shown.out.find("Name: C:\\\\maps\\\\x\n"), std::string::npos) << shown.out;
#ifndef _WIN32
    EXPECT_NE(shown.out.find("File name: raw\\x9b\\xff.mps\n"), std::string::npos) << shown.out;
#endif
}

TEST(HostileNames, TsvRoundTripsEveryByte)
{
    const Output listed = RunOn(HostileFolder(), {"list", "--format", "tsv"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> lines = Split(listed.out, '\n');
    // Fatal, because the count below holds only once the empty part after the last line feed has
    // been dropped.
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    // One heading line and one line for each map; a line feed that went out raw would make more.
    ASSERT_EQ(lines.size(), kHostile.size() + 1);
    std::map<std::string, std::string> nameOfFile;
    // Starts at 1 to pass over the heading line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i], '\t');
        // A tab left raw in a name would split its field and give a ninth. The check is fatal
        // since fields 0 and 2 are read next.
        ASSERT_EQ(fields.size(), 8u) << lines[i];
        nameOfFile[Unescaped(fields[0])] = Unescaped(fields[2]);
    }
    for (const Hostile& map : kHostile) {
        SCOPED_TRACE(map.file);
        // Asked first because operator[] would quietly insert an empty name for a file that was
        // not listed.
        ASSERT_TRUE(nameOfFile.contains(map.file));
        // Unescaping gives back the UTF-8 form of the name, not the Windows-1252 bytes of the map
        // file.
        EXPECT_EQ(nameOfFile[map.file], maps::Windows1252ToUtf8(map.name));
    }
}

TEST(HostileNames, JsonIsExactWithControlsEscaped)
{
    const Output listed = RunOn(HostileFolder(), {"list", "--format", "json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_FALSE(SteersATerminal(listed.out));
    const nlohmann::json listing = nlohmann::json::parse(listed.out);
    ASSERT_EQ(listing.size(), kHostile.size());
    std::map<std::string, std::string> nameOfFile;
    for (const nlohmann::json& map : listing) {
        // value() falls back to the empty text where the object has no file_hex; the name in
        // "file" is then taken as it is.
        const std::string hex = map.value("file_hex", "");
        std::string file = map["file"];
        // A JSON string holds only Unicode text, so a name such as "raw\x9b\xff.mps" needs its
        // bytes in hex, two digits for each: "9bff" gives 0x9B and 0xFF.
        if (!hex.empty()) {
            file.clear();
            for (std::size_t i = 0; i < hex.size(); i += 2)
                file += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        }
        nameOfFile[file] = map["name"];
    }
    for (const Hostile& map : kHostile) {
        SCOPED_TRACE(map.file);
        // A file that is absent from the listing reads as an empty name here, which matches no
        // element of kHostile.
        EXPECT_EQ(nameOfFile[map.file], maps::Windows1252ToUtf8(map.name));
    }
    EXPECT_NE(listed.out.find("\"\\u0081\\u008d\\u008f\\u0090\\u009d and \xe2\x80\xba\""), std::string::npos);
    // JSON itself would allow a raw DEL in a string, so the parser would not notice a missing
    // escape.
    EXPECT_NE(listed.out.find("\\u001b[2J\\u001b[H\\u007f"), std::string::npos);
}

// Names apart with NUL bytes are the exact bytes of every file name, and so
// are JSON lines' file and file_hex.
TEST(HostileNames, NulSeparatedNamesAndJsonLinesAreExact)
{
    // Sets, so that the order of the listing plays no part.
    std::set<std::string> files;
    for (const Hostile& map : kHostile)
        files.insert(map.file);
    const Output names = RunOn(HostileFolder(), {"list", "--format", "names", "-0"});
    ASSERT_EQ(names.status, 0) << names.err;
    // No file name can hold a NUL, so splitting there needs no unescaping, even for the name with
    // a line feed.
    std::vector<std::string> named = Split(names.out, '\0');
    ASSERT_EQ(named.back(), "");
    named.pop_back();
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), files);

    const Output lines = RunOn(HostileFolder(), {"list", "--format", "jsonl"});
    ASSERT_EQ(lines.status, 0) << lines.err;
    EXPECT_FALSE(SteersATerminal(lines.out));
    // A line feed inside a JSON string is escaped, so each raw one ends an object.
    std::vector<std::string> objects = Split(lines.out, '\n');
    ASSERT_EQ(objects.back(), "");
    objects.pop_back();
    std::set<std::string> listed;
    for (const std::string& line : objects) {
        const nlohmann::json map = nlohmann::json::parse(line);
        // In JSON lines the key is read directly, which on a const object needs it to be present:
        // null says that "file" is already exact.
        if (map["file_hex"].is_null()) {
            listed.insert(map["file"].get<std::string>());
            continue;
        }
        const std::string hex = map["file_hex"];
        std::string file;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            file += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        listed.insert(file);
    }
    EXPECT_EQ(listed, files);
}

TEST(HostileNames, ViewShowsControlsOnATerminalOnly)
{
    // Holds an ESC, a tab and an undefined byte within one line, has CRLF line ends, and ends
    // without a line feed. Both cases expect LF ends, the name in UTF-8 and no line feed added.
    const Folder folder = {{"a.mpr", "[Basic]\r\nName=\x1b[2J\tx\x81\r\nend"}};
    // The last member of the first case says that the output is a terminal. Only there are ESC,
    // TAB and C1 escaped; a pipe gets them raw, so that other programs see the text itself.
    RunCases({
        {"on a terminal", folder, {"view", "a.mpr"}, "[Basic]\nName=\\x1b[2J\\tx\\xc2\\x81\nend", 0, {}, "", {}, true},
        {"into a pipe or a file, as it is", folder, {"view", "a.mpr"}, "[Basic]\nName=\x1b[2J\tx\xc2\x81\nend", 0, {},
         ""},
    });
}

#ifndef _WIN32
TEST(HostileNames, SaveShowsASetOnATerminalOnly)
{
    // Into a pipe the name must keep its raw bytes, since "apply" looks for a file of exactly that
    // name.
    const Folder folder = {{"\x1b]0;x\x07.mpr", kAlpha}};
    RunCases({
        {"on a terminal", folder, {"save"}, "\\x1b]0;x\\x07.mpr\n", 0, {}, "", {}, true},
        {"into a pipe or a file, the set as apply reads it", folder, {"save"}, "\x1b]0;x\x07.mpr\n", 0, {}, ""},
    });
}
#endif

// A set's lines are quoted escaped once, and only in part.
TEST(HostileNames, SetLinesInMessages)
{
    // 5,004 bytes, beyond the limit of 4,096 that the message names.
    const std::string longLine = "\x1b[2J" + std::string(5000, 'x');
    // A quoted line is cut at 64 bytes before it is escaped: the 4 bytes of "\x1b[2J" leave room
    // for 60 times x. In the last case 62 times x and the three bytes of the euro sign would make
    // 65, so the cut falls before that character. Escaping happens once, as a second pass would
    // double the backslash of "\x1b".
    RunCases({
        {"a name of the set that is no map",
         With(kThree, {{"set", "\x1b[2Jghost.mpr\n"}}),
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: \"\\x1b[2Jghost.mpr\" of the set \"set\" is no map of this folder.\n"
         "quellmir-cli: Nothing was renamed: the set \"set\" cannot be applied as a whole.\n"},
        {"a line too long for a name",
         With(kThree, {{"set", longLine + "\n"}}),
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: Cannot read the set \"set\": line 1 is longer than 4,096 bytes, which no map's name is (\"\\x1b[2J" +
             std::string(60, 'x') + "...\").\n"},
        {"a line cut before a character that the first 64 bytes would split",
         With(kThree, {{"set", std::string(62, 'x') + "\xe2\x82\xac" + std::string(5000, 'x') + "\n"}}),
         {"apply", "set"},
         "",
         2,
         {},
         "quellmir-cli: Cannot read the set \"set\": line 1 is longer than 4,096 bytes, which no map's name is (\"" +
             std::string(62, 'x') + "...\").\n"},
    });
}

}  // namespace
