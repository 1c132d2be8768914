// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "support/links.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

namespace maps {
namespace {

using test_support::ScratchFolder;

// Puts the ending after every line, the last one included, so an empty string in the list becomes
// an empty line: Join({"a", ""}, "\n") gives "a\n\n". Text whose last line has no ending has to be
// written out by hand.
std::string Join(std::initializer_list<std::string> lines, const std::string& ending = "\r\n")
{
    std::string text;
    for (const auto& line : lines)
        text += line + ending;
    return text;
}

std::string UsualMap(const std::string& ending)
{
    return Join({"[Basic]", "Format=2", "Name=Coastal Run", "", "Author=Someone", "", "[Map]", "Theater=SNOW",
                 "X=1", "Y=1", "Width=64", "Height=126", "", "[Cells]", "0=1,2,3"},
                ending);
}

// A map whose four read lines are given, the rest in the usual layout.
std::string MapWith(const std::string& nameLine, const std::string& theaterLine, const std::string& widthLine,
                    const std::string& heightLine)
{
    return Join({"[Basic]", "Format=2", nameLine, "", "[Map]", theaterLine, "X=1", "Y=1", widthLine, heightLine});
}

// One file and its outcome. An empty reason means the read must succeed. The label also becomes
// the test's name, so labels have to stay different even after their punctuation is turned into
// underscores.
struct HeaderCase {
    const char* label;
    std::string content;
    MapHeader expected;  // used when reason is empty
    std::string reason;  // the failure's reason, as the message gives it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HeaderCase. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const HeaderCase& value, std::ostream* out)
{
    *out << value.label;
}

class ReadMapHeaderCases : public ::testing::TestWithParam<HeaderCase> {};

// Writes the content to a real file and compares either all four fields or the whole message. The
// message holds the file's path, so the expected text is put together at run time; the table gives
// only the reason, without its final period.
TEST_P(ReadMapHeaderCases, GivesHeaderOrNamesTheReason)
{
    const HeaderCase& c = GetParam();
    ScratchFolder folder;
    const std::string file = folder.Write("case.mpr", c.content);
    if (c.reason.empty()) {
        const MapHeader header = ReadMapHeader(file);
        EXPECT_EQ(header.name, c.expected.name);
        EXPECT_EQ(header.theater, c.expected.theater);
        EXPECT_EQ(header.width, c.expected.width);
        EXPECT_EQ(header.height, c.expected.height);
    } else {
        try {
            ReadMapHeader(file);
            // FAIL returns from the test body, and it sits inside the try so that it runs only
            // when no exception came.
            FAIL() << "read without failing";
        } catch (const MapError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read map \"" + file + "\": " + c.reason + ".");
        }
    }
}

// All four fields are text in the order name, theater, width, height; the sizes are compared as
// strings, never as numbers.
const MapHeader kCoastal{"Coastal Run", "SNOW", "64", "126"};
const std::string kTooShort = " section is too short for its key";

// The cases fix a different rule for each field. The name line is trimmed of spaces, then loses 5
// characters; the theater line loses 8 characters, then is trimmed; width and height lose 6 and 7
// and are not trimmed. So "  Theater=SNOW" loses "  Theate" and leaves "r=SNOW", and "Title=Foo"
// leaves "=Foo". A line exactly as long as its key gives an empty value, and one character less is
// an error.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadMapHeaderCases,
    ::testing::Values(
        HeaderCase{"usual layout, CRLF", UsualMap("\r\n"), kCoastal, ""},
        HeaderCase{"lone CR endings", UsualMap("\r"), kCoastal, ""},
        HeaderCase{"lone LF endings", UsualMap("\n"), kCoastal, ""},
        HeaderCase{"mixed endings, no ending on the last line",
                   "[Basic]\rFormat=2\nName=Coastal Run\r\n\r[Map]\nTheater=SNOW\r\nX=1\rY=1\nWidth=64\r\nHeight=126",
                   kCoastal, ""},
        // LF then CR is two endings, so the name line moves down by one.
        HeaderCase{"LF CR is two endings",
                   "[Basic]\rFormat=2\n\rName=Coastal Run\r\n" +
                       Join({"", "[Map]", "Theater=SNOW", "X=1", "Y=1", "Width=64", "Height=126"}),
                   {}, "line 2 of the \"[Basic]\"" + kTooShort},
        HeaderCase{"text before the headers, headers in any case",
                   Join({"; made by hand", "[Other]", "Name=Wrong", "[BASIC]", "F", "Name=Coastal Run", "", "junk",
                         "[map]", "Theater=SNOW", "X", "Y", "Width=64", "Height=126"}),
                   kCoastal, ""},
        HeaderCase{"8-bit text kept as bytes", MapWith("Name=Caf\xE9 \xC0", "Theater=SNOW", "Width=64", "Height=64"),
                   {"Caf\xE9 \xC0", "SNOW", "64", "64"}, ""},
        HeaderCase{"name trimmed before its key is cut",
                   MapWith("  Name=Foo  ", "Theater=SNOW", "Width=64", "Height=64"), {"Foo", "SNOW", "64", "64"}, ""},
        HeaderCase{"space after the name's equals sign survives",
                   MapWith("Name= Foo", "Theater=SNOW", "Width=64", "Height=64"), {" Foo", "SNOW", "64", "64"}, ""},
        HeaderCase{"only spaces are trimmed", MapWith("Name=Foo\t", "Theater=\tSNOW", "Width=64", "Height=64"),
                   {"Foo\t", "\tSNOW", "64", "64"}, ""},
        HeaderCase{"theater cut before it is trimmed",
                   MapWith("Name=Foo", "Theater= SNOW  ", "Width=64", "Height=64"), {"Foo", "SNOW", "64", "64"}, ""},
        HeaderCase{"leading spaces of the theater line eat into its key",
                   MapWith("Name=Foo", "  Theater=SNOW", "Width=64", "Height=64"), {"Foo", "r=SNOW", "64", "64"}, ""},
        HeaderCase{"width and height are not trimmed",
                   MapWith("Name=Foo", "Theater=SNOW", "Width=64 ", "Height= 126"), {"Foo", "SNOW", "64 ", " 126"},
                   ""},
        HeaderCase{"keys are cut by length, not compared",
                   MapWith("Title=Foo", "Terrain:SNOW", "Wide:  64", "Height:126"), {"=Foo", "SNOW", " 64", "126"}, ""},
        HeaderCase{"keys alone give empty values", MapWith("Name=", "Theater=", "Width=", "Height="), {}, ""},
        HeaderCase{"empty file", "", {}, "it has no \"[Basic]\" section"},
        HeaderCase{"header with a space before it is not one",
                   Join({" [Basic]", "F", "Name=Foo", "", "[Map]", "Theater=SNOW", "X", "Y", "Width=64", "Height=64"}),
                   {}, "it has no \"[Basic]\" section"},
        HeaderCase{"the start of a header is not one",
                   Join({"[Bas", "F", "Name=Foo", "", "[Map]", "Theater=SNOW", "X", "Y", "Width=64", "Height=64"}),
                   {}, "it has no \"[Basic]\" section"},
        HeaderCase{"header with a space after it is not one",
                   Join({"[Basic]", "F", "Name=Foo", "", "[Map] ", "Theater=SNOW", "X", "Y", "Width=64", "Height=64"}),
                   {}, "it has no \"[Map]\" section"},
        HeaderCase{"map section before the basic section",
                   Join({"[Map]", "Theater=SNOW", "X", "Y", "Width=64", "Height=64", "[Basic]", "F", "Name=Foo", ""}),
                   {}, "it has no \"[Map]\" section"},
        HeaderCase{"a map header among the three basic lines is passed over",
                   Join({"[Basic]", "[Map]", "Name=Foo", "Theater=SNOW", "X", "Y", "Width=64", "Height=64"}), {},
                   "it has no \"[Map]\" section"},
        HeaderCase{"file ends inside the basic lines", "[Basic]\r\nFormat=2\r\nName=Foo\r\n", {},
                   "the file ends inside the \"[Basic]\" section"},
        HeaderCase{"file ends inside the map lines",
                   Join({"[Basic]", "F", "Name=Foo", "", "[Map]", "Theater=SNOW", "X", "Y", "Width=64"}), {},
                   "the file ends inside the \"[Map]\" section"},
        HeaderCase{"name line too short once trimmed", MapWith("  Name  ", "Theater=SNOW", "Width=64", "Height=64"),
                   {}, "line 2 of the \"[Basic]\"" + kTooShort},
        HeaderCase{"theater line too short", MapWith("Name=Foo", "Theater", "Width=64", "Height=64"), {},
                   "line 1 of the \"[Map]\"" + kTooShort},
        HeaderCase{"width line too short", MapWith("Name=Foo", "Theater=SNOW", "Width", "Height=64"), {},
                   "line 4 of the \"[Map]\"" + kTooShort},
        HeaderCase{"height line too short", MapWith("Name=Foo", "Theater=SNOW", "Width=64", "Height"), {},
                   "line 5 of the \"[Map]\"" + kTooShort}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and each
        // name once per suite: "usual layout, CRLF" becomes "usual_layout__CRLF".
        std::string name = info.param.label;
        // The cast to unsigned char in the loop is needed because isalnum is undefined for
        // negative values other than EOF, which a signed char can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ReadMapHeader, LinesAndEndingsSplitAcrossReadsStillRead)
{
    // The reader reads in chunks; moving the header over a few thousand
    // bytes puts every header byte and every CR LF pair on a chunk boundary.
    ScratchFolder folder;
    // The filler is one line of lead characters ended by CR LF, so "[Basic]" starts at byte lead +
    // 2. Odd leads use CR LF in the map itself and even leads a lone CR, so both kinds of ending
    // move along in the same loop.
    for (std::size_t lead = 4000; lead < 4200; ++lead) {
        const std::string file =
            folder.Write("split.mpr", std::string(lead, 'x') + "\r\n" + UsualMap(lead % 2 ? "\r\n" : "\r"));
        const MapHeader header = ReadMapHeader(file);
        // ASSERT ends the test at the first bad offset instead of reporting up to 200 of them, and
        // the message names that offset.
        ASSERT_EQ(header.name, "Coastal Run") << "lead " << lead;
        ASSERT_EQ(header.height, "126") << "lead " << lead;
    }
}

TEST(ReadMapHeader, LongSkippedLinesWithoutBreaksStillRead)
{
    ScratchFolder folder;
    // Three times the length allowed for a kept line, which shows that the cap does not apply to
    // lines the reader passes over.
    const std::string huge(3 * 1024 * 1024, 'x');
    // Five of the long lines come before the height line, which makes 15 MiB and a little more,
    // still under the 16 MiB scan limit. One more before it would make this test fail for that
    // other reason. The sixth follows the header and has no ending.
    const std::string file = folder.Write(
        "long.mpr", huge + "\n[Basic]\n" + huge + "\nName=Foo\n" + huge + "\n[Map]\nTheater=SNOW\n" + huge +
                        "\n" + huge + "\nWidth=96\nHeight=96\n" + huge);
    const MapHeader header = ReadMapHeader(file);
    EXPECT_EQ(header.name, "Foo");
    EXPECT_EQ(header.width, "96");
}

// A huge file with no header, or one whose header lies far beyond where any
// map has it, is given up on after 16 MiB instead of being read to its end.
TEST(ReadMapHeader, TheScanForTheHeaderStopsAfterSixteenMebibytes)
{
    ScratchFolder folder;
    const std::string stopped = "its first 16 MiB hold no complete map header, and the reading stopped there";
    // Cuts off the fixed start of the message, path included, and keeps the reason with its final
    // period; hence the "." added to the expected text below. A read that succeeds gives "read",
    // which cannot be mistaken for a reason.
    const auto reasonFor = [](const std::string& file) {
        try {
            ReadMapHeader(file);
        } catch (const MapError& error) {
            return std::string(error.what()).substr(("Cannot read map \"" + file + "\": ").size());
        }
        return std::string("read");
    };

    const std::string sparse = folder.Write("sparse.mpr", "");
#ifdef _WIN32
    // Wine refuses a file of a tebibyte; four gibibytes pass every 32-bit limit.
    std::filesystem::resize_file(sparse, std::uintmax_t{1} << 32);
#else
    // Growing the file leaves a hole of zero bytes, which takes next to no disk space where the
    // file system supports holes. There is no line ending in the whole tebibyte, so the limit has
    // to work in the middle of a line too.
    std::filesystem::resize_file(sparse, std::uintmax_t{1} << 40);
#endif
    EXPECT_EQ(reasonFor(sparse), stopped + ".");

    const std::size_t bound = 16 * 1024 * 1024;
    const std::string map = UsualMap("\r\n");
    // The map is 130 bytes long, so 16777216 - 4096 - 130 = 16772990 line breaks come first and
    // the map ends 4096 bytes before the limit.
    const std::string within =
        folder.Write("within.mpr", std::string(bound - 4096 - map.size(), '\n') + map);
    EXPECT_EQ(reasonFor(within), "read");
    // Here the line breaks alone fill the 16 MiB, so the first byte of "[Basic]" is already past
    // the limit.
    const std::string beyond = folder.Write("beyond.mpr", std::string(bound, '\n') + map);
    EXPECT_EQ(reasonFor(beyond), stopped + ".");
}

TEST(ReadMapHeader, KeptLinesAreCappedAtOneMebibyte)
{
    ScratchFolder folder;
    const std::size_t cap = 1024 * 1024;
    // The cap counts the whole line, key included: 5 characters of "Name=" and 1048571 of value
    // make exactly 1048576, which is still accepted.
    const std::string atCap = folder.Write(
        "at_cap.mpr", MapWith("Name=" + std::string(cap - 5, 'n'), "Theater=SNOW", "Width=64", "Height=64"));
    EXPECT_EQ(ReadMapHeader(atCap).name.size(), cap - 5);

    const std::string overCap = folder.Write(
        "over_cap.mpr", MapWith("Name=Foo", "Theater=SNOW", "Width=" + std::string(cap, '6'), "Height=64"));
    try {
        ReadMapHeader(overCap);
        FAIL() << "read a line over the cap";
    } catch (const MapError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot read map \"" + overCap + "\": line 4 of the \"[Map]\" section is longer than 1 MiB.");
    }
}

TEST(ReadMapHeader, SymbolicLinkToAMapReads)
{
    ScratchFolder folder;
    const std::string target = folder.Write("real.mpr", UsualMap("\r\n"));
    const auto link = folder.path() / "link.mpr";
    // Creating links can fail for lack of rights or support, so that skips the test rather than
    // failing it.
    if (!test_support::MakeSymlink(target, link))
        GTEST_SKIP() << "this system makes no symbolic links";
    // The regular file check has to look at the link's target, not at the link itself.
    EXPECT_EQ(ReadMapHeader(link.string()).theater, "SNOW");
}

// Anything but a regular file is refused at once, before any read can block.
TEST(ReadMapHeader, RefusesWhatCannotBeReadAsAMap)
{
    ScratchFolder folder;
    const std::string missing = (folder.path() / "missing.mpr").string();
    const std::string directory = (folder.path() / "folder.mpr").string();
    std::filesystem::create_directory(directory);
    // Each path is paired with the reason expected for it, without the final period.
    std::vector<std::pair<std::string, std::string>> cases{
        {missing, "No such file or directory"},
        {directory, "it is not a regular file"},
    };
#ifdef _WIN32
    // Names the system takes for its devices, in any folder; opening a
    // serial port would act on it.
    for (const char* device : {"NUL.mpr", "com1.MPS", "CON.mpr"})
        cases.emplace_back((folder.path() / device).string(), "it is not a regular file");
    cases.emplace_back("NUL", "it is not a regular file");
#else
    // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever and hang
    // the test instead of failing it.
    const std::string fifo = (folder.path() / "pipe.mpr").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.emplace_back(fifo, "it is not a regular file");
    cases.emplace_back("/dev/null", "it is not a regular file");
#endif
    // The link itself exists, but the reason has to be that of its missing target. The case is
    // left out where links cannot be made.
    const std::string dangling = (folder.path() / "dangling.mpr").string();
    if (test_support::MakeSymlink(folder.path() / "nowhere", dangling))
        cases.emplace_back(dangling, "No such file or directory");

    for (const auto& [file, reason] : cases) {
        try {
            ReadMapHeader(file);
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining paths are still tried.
            ADD_FAILURE() << file << " read without failing";
        } catch (const MapError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read map \"" + file + "\": " + reason + ".");
        }
    }
}

// A pipe that holds a whole valid header is still not a map file: the type is
// checked before anything is read from it.
#ifdef _WIN32
TEST(ReadMapHeader, RefusesAPipeThatHoldsAValidHeader)
{
    // A named pipe is Windows's FIFO; even connecting to it would tell its
    // server that a reader came.
    const std::wstring name = L"\\\\.\\pipe\\quellmir-test-" + std::to_wstring(::GetCurrentProcessId());
    // PIPE_NOWAIT makes the ConnectNamedPipe call further down return at once instead of waiting
    // for a client. The process id in the name keeps test runs at the same time apart.
    const HANDLE server = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1,
                                             4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    // Copying character by character is enough because the name holds only ASCII.
    const std::string pipe(name.begin(), name.end());

    try {
        ReadMapHeader(pipe);
        ADD_FAILURE() << "a pipe was read as a map";
    } catch (const MapError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read map \"" + pipe + "\": it is not a regular file.");
    }
    // On a pipe that does not wait, the call fails with ERROR_PIPE_LISTENING only while no client
    // has come; a client that connected, even one that left again, gives another error.
    // GetLastError must be read before any other system call can change it.
    EXPECT_FALSE(::ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING)) << "a reader connected";
    ::CloseHandle(server);
}
#else
TEST(ReadMapHeader, RefusesAPipeThatHoldsAValidHeader)
{
    ScratchFolder folder;
    const std::string fifo = (folder.path() / "fed.mpr").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened for both ends, so neither this open nor the reader's blocks.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string header = UsualMap("\r\n");
    // The header is small enough to fit in the pipe's buffer, so it is written whole with nobody
    // reading. A reader that skipped the type check would find a valid map here and reach the
    // failure below.
    ASSERT_EQ(::write(writer, header.data(), header.size()), static_cast<ssize_t>(header.size()));

    try {
        ReadMapHeader(fifo);
        ADD_FAILURE() << "a pipe was read as a map";
    } catch (const MapError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot read map \"" + fifo + "\": it is not a regular file.");
    }
    ::close(writer);
}
#endif

#ifdef _WIN32
// Windows's usual unreadable map: another program holds it open and shares nothing.
TEST(ReadMapHeader, UnreadableFileNamesTheReason)
{
    ScratchFolder folder;
    const std::string file = folder.Write("locked.mpr", UsualMap("\r\n"));
    // A share mode of 0 makes every other open of the file fail for as long as this handle is
    // open.
    const HANDLE holder = ::CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Stays as it is if the read succeeds, so the check of the message's start then fails and
    // shows "no error".
    std::string message = "no error";
    try {
        ReadMapHeader(file);
    } catch (const MapError& error) {
        message = error.what();
    }
    ::CloseHandle(holder);
    // The system's words: "being used by another process" on Windows, "Sharing violation" under Wine.
    EXPECT_TRUE(message.starts_with("Cannot read map \"" + file + "\": ")) << message;
    EXPECT_TRUE(message.find("another process") != std::string::npos || message.find("Sharing violation") != std::string::npos)
        << message;
}
#else
TEST(ReadMapHeader, UnreadableFileNamesTheReason)
{
    // Permission bits do not stop root, so the read would succeed and the test would fail for no
    // good reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ScratchFolder folder;
    const std::string file = folder.Write("locked.mpr", UsualMap("\r\n"));
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // EXPECT_THROW checks only the type of the exception, so the inner catch looks at the text
    // first.
    EXPECT_THROW(
        {
            try {
                ReadMapHeader(file);
            } catch (const MapError& error) {
                EXPECT_NE(std::string(error.what()).find("Permission denied"), std::string::npos);
                // Passes the same exception on; without this EXPECT_THROW would see nothing thrown
                // and fail.
                throw;
            }
        },
        MapError);
}
#endif

}  // namespace
}  // namespace maps
