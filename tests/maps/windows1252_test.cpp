// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/utf8_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "error_of.h"

namespace {

TEST(Windows1252ToUtf8, DecodesEveryByteToItsCharacter)
{
    EXPECT_EQ(maps::Windows1252ToUtf8("Snow Pass"), "Snow Pass");
    EXPECT_EQ(maps::Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    // Latin-1 block, the 0x80..0x9F block that differs from Latin-1, and an
    // unassigned code there, which stands for its C1 control.
    EXPECT_EQ(maps::Windows1252ToUtf8("Ch\xE2teau \xFF"), "Ch\u00E2teau \u00FF");
    EXPECT_EQ(maps::Windows1252ToUtf8("\x80\x8A\x9F\x99"), "\u20AC\u0160\u0178\u2122");
    EXPECT_EQ(maps::Windows1252ToUtf8("\x81"), "\xC2\x81");
}

std::string WithLineFeeds(std::string text)
{
    maps::ToLineFeeds(text);
    return text;
}

TEST(ToLineFeeds, TurnsEachLineEndingIntoOneLineFeed)
{
    EXPECT_EQ(WithLineFeeds("a\r\nb\rc\nd\r\r\ne\n\r"), "a\nb\nc\nd\n\ne\n\n");
    EXPECT_EQ(WithLineFeeds("\r"), "\n");
    EXPECT_EQ(WithLineFeeds(""), "");
    EXPECT_EQ(WithLineFeeds("no ending"), "no ending");
    EXPECT_EQ(WithLineFeeds("\r\n\r\nab\r\n\r"), "\n\nab\n\n");
}

// The one-pass conversion the programs write a map with, against the two
// it stands for, on texts whose CRs, line feeds and bytes beyond ASCII fall on
// either side of every eight-, sixteen- and 64-byte step and of the pieces' ends,
// given whole and in pieces of every length from one byte up, so that a CRLF
// falls across two of them.
TEST(Utf8LineWriter, GivesWhatTheTwoConversionsGiveInPieces)
{
    std::vector<std::string> texts{"", "\r", "\n", "\r\n", "a\r\nb\rc\nd\r\r\ne\n\r", "Ch\xE2teau \x80\x9F\x81\xFF"};
    std::string everyByte;
    for (int code = 0; code < 256; ++code)
        everyByte += static_cast<char>(code);
    texts.push_back(everyByte + everyByte);
    for (std::size_t at = 0; at < 50; ++at)
        for (const char* inserted : {"\r\n", "\r", "\xE9", "\x80\r\n", "\r\r\xE9\r"})
            texts.push_back(std::string(at, 'x') + inserted + std::string(50 - at, 'y'));
    // Bytes on either side of the 64-byte steps, in a text long enough to be
    // taken that way, with runs between them shorter and longer than a copy's
    // 32 bytes, and a CRLF whose LF opens the next step.
    for (std::size_t at = 58; at < 70; ++at)
        for (const char* inserted : {"\r\n", "\r\r", "\xE9\x9D", "\r\n\r\n", "\x81\r"})
            for (const std::size_t gap : {1u, 31u, 33u, 64u, 100u})
                texts.push_back(std::string(at, 'x') + inserted + std::string(gap, 'y') + inserted + "\r" +
                                std::string(300, 'z') + inserted);
    // A CR or a byte beyond ASCII in every position of a run.
    std::string dense;
    for (int i = 0; i < 400; ++i)
        dense += i % 3 == 0 ? "\r\n" : i % 5 == 0 ? "\x80\x99" : i % 7 == 0 ? "\r" : "\xE9" "a";
    texts.push_back(dense);
    for (const std::size_t before : {maps::kTextPieceBytes - 3, maps::kTextPieceBytes - 1, maps::kTextPieceBytes})
        for (const char* inserted : {"\r\n", "\x80\x80\x80", "\xFF\r"})
            texts.push_back(std::string(before, 'x') + inserted + "tail");
    // Random text, once with bytes of 0x80..0x9F as often as others beyond
    // ASCII, once with them rare, so that steps taken whole where they are
    // missing meet steps scanned byte by byte.
    std::mt19937 random(1252);
    for (const unsigned highControlsIn : {2u, 400u}) {
        std::string mixed(3 * maps::kTextPieceBytes + 5, ' ');
        for (char& c : mixed) {
            const unsigned roll = random() % 64;
            const unsigned beyond = random() % highControlsIn == 0 ? 0x80 + random() % 32 : 0xA0 + random() % 96;
            c = roll == 0   ? '\r'
                : roll == 1 ? '\n'
                : roll < 6  ? static_cast<char>(beyond)
                            : static_cast<char>('a' + roll % 26);
        }
        texts.push_back(mixed);
    }

    for (const maps::Steps steps : {maps::Steps::Fastest, maps::Steps::Scanned}) {
        SCOPED_TRACE(steps == maps::Steps::Fastest ? "the fastest steps" : "the scanned steps");
        for (const std::string& text : texts) {
            std::string written;
            std::size_t largest = 0;
            const maps::TextPieceWriter write = [&](std::string_view piece) {
                EXPECT_FALSE(piece.empty());
                largest = std::max(largest, piece.size());
                written += piece;
            };
            maps::Utf8LineWriter writer(write, steps);
            writer.Add(text);
            writer.Finish();
            const std::string expected = WithLineFeeds(maps::Windows1252ToUtf8(text));
            EXPECT_EQ(written, expected) << text.size() << " bytes";
            EXPECT_LE(largest, maps::kTextPieceBytes + 8);

            std::string inPieces;
            const maps::TextPieceWriter append = [&](std::string_view piece) { inPieces += piece; };
            maps::Utf8LineWriter pieceWriter(append, steps);
            for (std::size_t at = 0, length = 1; at < text.size(); at += length, length = length % 67 + 1)
                pieceWriter.Add(std::string_view(text).substr(at, length));
            pieceWriter.Finish();
            EXPECT_EQ(inPieces, expected) << text.size() << " bytes in pieces";
        }
    }
}

struct TypedCase {
    std::string_view name;   // map text, Windows-1252
    std::string_view typed;  // the pattern as typed, UTF-8
    bool expected;
};

TEST(PatternFromUtf8, MatchesMapTextAsTheTypedPatternReads)
{
    const TypedCase cases[] = {
        {"Ch\xE2teau", "Ch\u00E2teau", true},
        {"\x80 Gold", "\u20AC*", true},
        {"Dune", "[a-z]une", false},
        {"dune", "[a-z]une", true},
        {"x", "[\u00E0-\u00FF]", false},
        {"\xE9", "[\u00E0-\u00FF]", true},
        {"9", "#", true},
        {"*", "[*]", true},
        {"a", "*", true},
        // A character the set lacks matches no byte, NUL included: as a
        // literal the pattern matches nothing ...
        {std::string_view("a\0", 2), "a\u2603", false},
        {"a\x3F", "a\u2603", false},
        {"", "*\u2603*", false},
        // ... and in a list it adds nothing.
        {"b", "[!\u2603]", true},
        {std::string_view("\0", 1), "[!\u2603]", true},
        {"b", "[\u2603b]", true},
        {"c", "[\u2603b]", false},
        {"b", "[\u2603]", false},
        {"b", "[\u2603-z]", false},
        {"-", "[\u2603-]", true},
        // Bytes that are not UTF-8 stand for no character of the set.
        {"\xE9", "\xE9", false},
        {"a", "[!\xE9]", true},
    };
    for (const TypedCase& c : cases)
        EXPECT_EQ(maps::WildcardMatch(c.name, maps::PatternFromUtf8(c.typed)), c.expected)
            << "name \"" << c.name << "\", pattern \"" << c.typed << "\"";
}

// The pattern written back has no escapes, so "]", "!" and "-" must land
// where they mean themselves: each list must accept exactly the bytes that
// the same list accepts when the matcher reads it directly.
TEST(PatternFromUtf8, ListsKeepExactlyTheirMembers)
{
    struct ListCase {
        std::string_view typed;
        std::string_view bytes;
    };
    const ListCase lists[] = {
        {"[!]", "[!]"},       {"[]a]", "[]a]"},       {"[!-]", "[!-]"},     {"[-!]", "[-!]"},
        {"[!!]", "[!!]"},     {"[a!-]", "[a!-]"},     {"[+--]", "[+--]"},   {"[!*?#[]", "[!*?#[]"},
        {"[A-z]", "[A-z]"},   {"[!A-z]", "[!A-z]"},   {"[]", "[]"},         {"[!a-b-c]", "[!a-b-c]"},
        {"[\u00E9!-]", "[\xE9!-]"}, {"[!\u0178-\u00FF]", "[!\x9F-\xFF]"}, {"x#?*", "x#?*"},
    };
    for (const ListCase& list : lists) {
        const std::string pattern = maps::PatternFromUtf8(list.typed);
        for (int c = 0; c < 256; ++c) {
            const std::string text(1, static_cast<char>(c));
            EXPECT_EQ(maps::WildcardMatch(text, pattern), maps::WildcardMatch(text, list.bytes))
                << "list " << list.bytes << ", byte " << c;
            EXPECT_EQ(maps::WildcardMatch(text + "x1", pattern), maps::WildcardMatch(text + "x1", list.bytes))
                << "list " << list.bytes << ", byte " << c;
        }
    }
}

TEST(PatternFromUtf8, NamesTheTypedPatternWhenItIsNotValid)
{
    EXPECT_EQ(maps::testing::ErrorOf([] { maps::PatternFromUtf8("\u2603[ab"); }),
              "The pattern \"\u2603[ab\" is not valid: the opening bracket at position 2 is never closed.");
    EXPECT_EQ(maps::testing::ErrorOf([] { maps::PatternFromUtf8("[\u00FC-a]"); }),
              "The pattern \"[\u00FC-a]\" is not valid: the range \u00FC-a runs from high to low.");
    // A range that a missing character ends adds nothing and has no order.
    EXPECT_EQ(maps::testing::ErrorOf([] { maps::PatternFromUtf8("[\u2603-a]"); }), "no error");
}

}  // namespace
