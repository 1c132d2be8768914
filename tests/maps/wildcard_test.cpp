// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct MatchCase {
    std::string_view text;
    std::string_view pattern;
    bool expected;
};

void ExpectMatches(std::initializer_list<MatchCase> cases)
{
    for (const MatchCase& c : cases)
        EXPECT_EQ(maps::WildcardMatch(c.text, c.pattern), c.expected)
            << "text \"" << c.text << "\", pattern \"" << c.pattern << "\"";
}

TEST(WildcardMatch, FollowsEachElementOfTheSyntax)
{
    ExpectMatches({
        // Star: any run, also an empty one, also of an empty text.
        {"", "*", true},
        {"arctic pass", "*", true},
        {"arctic pass", "a*", true},
        {"zebra", "a*", false},
        {"ac", "a*c", true},
        {"abbbc", "a*c", true},
        {"abcb", "a*c", false},
        {"ab", "a**b", true},
        {"xaybz", "*a*b*", true},
        {"xbyaz", "*a*b*", false},
        // Question mark: exactly one character.
        {"ab", "??", true},
        {"a", "??", false},
        {"abc", "??", false},
        {"", "?", false},
        // Hash: one ASCII digit only.
        {"map12", "map#?", true},
        {"mapab", "map#?", false},
        {"map1", "map#?", false},
        {"\xB9", "#", false},  // superscript one
        // Lists and negated lists take one character.
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"ab", "[ab]", false},
        {"d", "[a-f]", true},
        {"g", "[a-f]", false},
        {"a", "[a-a]", true},
        {"7", "[a-f0-9]", true},
        {"d", "[!abc]", true},
        {"a", "[!abc]", false},
        {"g", "[!a-f]", true},
        {"c", "[!a-f]", false},
        {"", "[!a]", false},
        // Any other character is itself, "!" and "]" included.
        {"abc", "abc", true},
        {"abd", "abc", false},
        {"ABC", "abc", false},
        {"hi!", "hi!", true},
        {"]", "]", true},
    });
}

TEST(WildcardMatch, PatternMustMatchTheWholeText)
{
    ExpectMatches({
        {"abc", "ab", false},
        {"abc", "bc", false},
        {"xabcx", "abc", false},
        {"ab", "abc", false},
        {"", "", true},
        {"a", "", false},
        {"", "a", false},
    });
}

TEST(WildcardMatch, SpecialCharactersInsideBracketsStandForThemselves)
{
    ExpectMatches({
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"?", "[?]", true},
        {"x", "[?]", false},
        {"#", "[#]", true},
        {"1", "[#]", false},
        {"[", "[[]", true},
        // A hyphen at either end of a list, also after "!", is itself.
        {"-", "[-a]", true},
        {"-", "[a-]", true},
        {"b", "[a-]", false},
        {"-", "[!-a]", false},
        {"b", "[!-a]", true},
    });
}

TEST(WildcardMatch, OpenCasesFollowTheLongStandingConvention)
{
    ExpectMatches({
        // "[]" consumes no character.
        {"ax", "a[]x", true},
        {"", "[]", true},
        {"a", "[]", false},
        // "[!]" is the character "!".
        {"!", "[!]", true},
        {"a", "[!]", false},
        {"!]", "[!]]", true},
        // "[]" closes at once, so the "]" after it is literal.
        {"]", "[]]", true},
        {"", "[]]", false},
        // A hyphen right after a range is literal.
        {"-", "[a-c-e]", true},
        {"b", "[a-c-e]", true},
        {"e", "[a-c-e]", true},
        {"d", "[a-c-e]", false},
        // "!" other than first is literal.
        {"!", "[a!]", true},
        {"b", "[a!]", false},
        {"!", "[!!]", false},
        {"a", "[!!]", true},
    });
}

TEST(WildcardMatch, ComparesBytesAsUnsigned)
{
    ExpectMatches({
        {"\xE9", "\xE9", true},
        {"\xE9", "?", true},
        {"\xE9", "[a-\xFF]", true},
        {"\x7F", "[\x80-\xFF]", false},
        {"\xE9", "[\x80-\xFF]", true},
        {"\xE9", "[!\x80-\xFF]", false},
        {"z", "[!\x80-\xFF]", true},
    });
}

TEST(WildcardMatch, InvalidPatternThrowsWhateverTheText)
{
    const std::string_view invalid[] = {
        "[", "[abc", "a[b", "[!", "[a-", "[]x[", "*[", "[z-a]", "[b-a]", "[\xFF-a]", "ok[a-c-]x[9-0]",
    };
    // A text that fails on its first character would let a lazy matcher
    // answer before it ever reads the bad part of the pattern.
    for (const std::string_view pattern : invalid) {
        for (const std::string_view text : {"", "q", "abc"}) {
            EXPECT_THROW(maps::WildcardMatch(text, pattern), maps::MapError)
                << "text \"" << text << "\", pattern \"" << pattern << "\"";
        }
        EXPECT_THROW(maps::CheckPattern(pattern), maps::MapError) << pattern;
    }
    EXPECT_NO_THROW(maps::CheckPattern("[]]*[!][a-c-e]#?"));
}

TEST(WildcardMatch, ErrorNamesThePatternAndTheReason)
{
    const auto messageOf = [](std::string_view pattern) -> std::string {
        try {
            maps::CheckPattern(pattern);
        } catch (const maps::MapError& error) {
            return error.what();
        }
        return "no error";
    };
    const std::string unclosed = messageOf("ab[cd");
    EXPECT_NE(unclosed.find("\"ab[cd\""), std::string::npos) << unclosed;
    EXPECT_NE(unclosed.find("never closed"), std::string::npos) << unclosed;

    const std::string reversed = messageOf("[z-a]");
    EXPECT_NE(reversed.find("\"[z-a]\""), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("z-a"), std::string::npos) << reversed;
    EXPECT_NE(reversed.find("high to low"), std::string::npos) << reversed;
}

TEST(WildcardMatch, ManyStarsDoNotBacktrackExponentially)
{
    std::string pattern;
    for (int i = 0; i < 20; ++i)
        pattern += "*a";
    pattern += "b";
    const std::string text(10000, 'a');

    EXPECT_FALSE(maps::WildcardMatch(text, pattern));
    EXPECT_TRUE(maps::WildcardMatch(text + "b", pattern));
}

}  // namespace
