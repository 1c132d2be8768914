// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/maps.h"
#include "error_of.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace maps {
namespace {

// One file name in both spellings; the test converts it each way, so neither direction can lose or
// change a unit unnoticed.
struct NameCase {
    const char* what;
    std::u16string utf16;
    std::string utf8;
};

TEST(Utf16Names, EveryWindowsNameHasOneSpellingThatComesBackExactly)
{
    // Windows allows surrogates without a partner in names, so each is spelled as three bytes of
    // its own: 0xD800 becomes ED A0 80. A trail before a lead is no pair and gives two such
    // groups, while a true pair gives one group of four bytes.
    const NameCase cases[] = {
        {"ASCII", u"alpha.mpr", "alpha.mpr"},
        {"two bytes", u"caf\u00E9.mpr", "caf\xC3\xA9.mpr"},
        {"three bytes", u"\u5730\u56FE.mps", "\xE5\x9C\xB0\xE5\x9B\xBE.mps"},
        {"surrogate pair", u"\U0001F5FA.mpr", "\xF0\x9F\x97\xBA.mpr"},
        {"lone lead surrogate", std::u16string(u"a") + char16_t(0xD800) + u".mpr", "a\xED\xA0\x80.mpr"},
        {"lone trail surrogate at the end", std::u16string(u"a.mp") + char16_t(0xDC00), "a.mp\xED\xB0\x80"},
        {"trail before lead", std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80"},
        {"empty", u"", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
        // The way back yields an optional, so the empty name must come back as an empty string and
        // not as nullopt.
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16Names, BytesNoWindowsNameGivesAreRefused)
{
    // The last entry would decode to D800 DC00, which is the pair for U+10000 and already has the
    // spelling F0 90 80 80. Accepting both would give one name two spellings.
    for (const char* bytes : {
             "\xFF\xFE.mpr",           // not UTF-8 at all
             "caf\xE9.mpr",            // Windows-1252
             "\xC0\xAE.mpr",           // an overlong "."
             "\xE0\x80\xAE",           // an overlong "." in three bytes
             "\xF4\x90\x80\x80",       // beyond U+10FFFF
             "\xC3",                   // cut short
             "\xED\xA0\x80\xED\xB0\x80",  // a pair written as two halves
         }) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Utf16FromUtf8(bytes), std::nullopt);
    }
}

#ifdef _WIN32
// The core's names reach Windows as UTF-16 and come back as the same UTF-8.
TEST(Utf16Names, MapsWithNamesBeyondAsciiListReadAndRename)
{
    test_support::ScratchFolder folder;
    const std::string name = "Caf\xC3\xA9 \xF0\x9F\x97\xBA.mpr";
    // The path is built from a u8string because Windows would read a narrow one in the ANSI code
    // page.
    std::ofstream(folder.path() / std::filesystem::path(std::u8string(name.begin(), name.end())), std::ios::binary)
        << "[Basic]\r\nFormat=2\r\nName=Caf\xE9\r\n\r\n[Map]\r\nTheater=SNOW\r\nX=1\r\nY=1\r\nWidth=64\r\nHeight=64\r\n";
    const std::string prefix = folder.path().string() + "\\";

    ASSERT_EQ(ListFolder(folder.path().string()).maps.size(), 1u);
    EXPECT_EQ(ListFolder(folder.path().string()).maps[0].fileName, name);
    // Only file names are UTF-8 here; the name inside the map keeps its single byte E9.
    EXPECT_EQ(ReadMapHeader(prefix + name).name, "Caf\xE9");
    // Disabling renames .mpr to .mps, and the returned name must be usable as it is.
    const std::string disabled = SetMapStatus(prefix + name, MapStatus::Disabled);
    EXPECT_EQ(ListFolder(folder.path().string()).maps.at(0).fileName, "Caf\xC3\xA9 \xF0\x9F\x97\xBA.mps");
    EXPECT_GT(MapFileSize(disabled), 0u);
}

TEST(Utf16Names, ANameThatIsNotUtf8FailsWithTheReason)
{
    // E9 opens a three-byte sequence, but "." cannot continue it.
    const std::string name = "caf\xE9.mpr";
    EXPECT_EQ(testing::ErrorOf([&] { ReadMapHeader(name); }),
              "Cannot read map \"" + name + "\": the name is not valid UTF-8.");
    EXPECT_EQ(testing::ErrorOf([&] { SetMapStatus(name, MapStatus::Disabled); }),
              "Cannot disable \"" + name + "\": the name is not valid UTF-8.");
    EXPECT_EQ(testing::ErrorOf([&] { MapFileSize(name); }),
              "Cannot take the size of map \"" + name + "\": the name is not valid UTF-8.");
}
#endif

}  // namespace
}  // namespace maps
