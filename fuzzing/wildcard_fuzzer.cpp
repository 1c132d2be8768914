// SPDX-License-Identifier: MIT
// Feeds arbitrary patterns and texts to the wildcard matcher. The input up to
// its first line feed is the pattern, the rest the text. Short inputs are
// also matched by a plain memoised recursion over the pattern as written, so
// a wrong answer fails as surely as a crash.
#include "maps/maps.h"
#include "maps/wildcard.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Cross-checks the matcher in two steps. CheckPattern and WildcardMatch must first agree on
// whether the pattern is valid, whatever its length. Inputs within kReferenceLimit are then judged
// again here: ParseList reads one bracket list, Valid walks a pattern with it, and
// ReferenceMatcher recurses over text and pattern. ReferenceMatcher takes ParseList's result
// without testing it, so it may run only once Valid has agreed that the pattern is valid.
struct Range {
    unsigned char low, high;
};

// A bracket list opening at pattern[open].
struct List {
    std::size_t end = 0;  // just past the closing bracket
    // Set for "[]" alone, which matches the empty string and so leaves the text position where it
    // is.
    bool consumesNothing = false;
    bool negated = false;
    // Some range runs backwards, as in "z-a"; Valid refuses the whole pattern for it.
    bool reversed = false;
    std::vector<Range> ranges;

    bool Accepts(unsigned char c) const
    {
        bool inside = false;
        for (const Range& range : ranges)
            inside = inside || (range.low <= c && c <= range.high);
        return inside != negated;
    }
};

std::optional<List> ParseList(std::string_view pattern, std::size_t open)
{
    List list;
    std::size_t i = open + 1;
    if (i < pattern.size() && pattern[i] == ']') {
        list.consumesNothing = true;
        list.end = i + 1;
        return list;
    }
    // A '!' negates only when something other than the closing bracket follows, so "[!]" is a list
    // holding just '!'.
    if (i + 1 < pattern.size() && pattern[i] == '!' && pattern[i + 1] != ']') {
        list.negated = true;
        ++i;
    }
    for (; i < pattern.size() && pattern[i] != ']'; ++i) {
        const auto low = static_cast<unsigned char>(pattern[i]);
        // A hyphen makes a range only with an end before the bracket: "[a-c]" gives one range,
        // while "[a-]" gives the two single characters 'a' and '-'.
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            const auto high = static_cast<unsigned char>(pattern[i + 2]);
            list.reversed = list.reversed || high < low;
            list.ranges.push_back({low, high});
            i += 2;
        } else {
            list.ranges.push_back({low, low});
        }
    }
    // The pattern ended before a closing bracket, so there is no list.
    if (i >= pattern.size())
        return std::nullopt;
    list.end = i + 1;
    return list;
}

bool Valid(std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] != '[') {
            ++i;
            continue;
        }
        const std::optional<List> list = ParseList(pattern, i);
        if (!list || list->reversed)
            return false;
        // Jumps past the whole list, so that characters inside it are not taken for the start of
        // another.
        i = list->end;
    }
    return true;
}

class ReferenceMatcher {
public:
    // The table has a row for each text position and a column for each pattern position, both ends
    // included, hence the + 1 on each size.
    ReferenceMatcher(std::string_view text, std::string_view pattern)
        : text_(text), pattern_(pattern), memo_((text.size() + 1) * (pattern.size() + 1), kUnknown)
    {
    }

    bool Matches() { return Match(0, 0); }

private:
    static constexpr signed char kUnknown = -1;

    bool Match(std::size_t t, std::size_t p)
    {
        // The reference stays good through the recursion because memo_ is never resized. Each step
        // raises t or p and lowers neither, so a cell is never asked for while it is being
        // computed.
        signed char& known = memo_[t * (pattern_.size() + 1) + p];
        if (known == kUnknown)
            known = Compute(t, p) ? 1 : 0;
        return known == 1;
    }

    bool Compute(std::size_t t, std::size_t p)
    {
        if (p == pattern_.size())
            return t == text_.size();
        const bool more = t < text_.size();
        const auto c = more ? static_cast<unsigned char>(text_[t]) : 0;
        switch (pattern_[p]) {
        case '*':
            // The star either ends here, matching nothing more, or takes one character and stays
            // in force at the same p.
            return Match(t, p + 1) || (more && Match(t + 1, p));
        case '?':
            return more && Match(t + 1, p + 1);
        case '#':
            return more && c >= '0' && c <= '9' && Match(t + 1, p + 1);
        case '[': {
            const List list = *ParseList(pattern_, p);
            if (list.consumesNothing)
                return Match(t, list.end);
            return more && list.Accepts(c) && Match(t + 1, list.end);
        }
        default:
            return more && c == static_cast<unsigned char>(pattern_[p]) && Match(t + 1, p + 1);
        }
    }

    std::string_view text_;
    std::string_view pattern_;
    std::vector<signed char> memo_;
};

// Bounds the table at 257 * 257 cells and the recursion at about 512 steps deep.
constexpr std::size_t kReferenceLimit = 256;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string_view pattern = input.substr(0, split);
    // Without a line feed the text is empty; npos + 1 would wrap to 0 and make the whole input the
    // text as well.
    const std::string_view text = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    bool checked = true;
    try {
        maps::CheckPattern(pattern);
    } catch (const maps::MapError&) {
        checked = false;
    }
    std::optional<bool> matched;
    try {
        matched = maps::WildcardMatch(text, pattern);
    } catch (const maps::MapError&) {
    }
    if (checked != matched.has_value())
        Fail("CheckPattern and WildcardMatch disagree on whether the pattern is valid");

    if (text.size() > kReferenceLimit || pattern.size() > kReferenceLimit)
        return 0;
    if (Valid(pattern) != checked)
        Fail(checked ? "an invalid pattern was accepted" : "a valid pattern was refused");
    if (matched && *matched != ReferenceMatcher(text, pattern).Matches())
        Fail(*matched ? "matched where the reference does not" : "did not match where the reference does");
    return 0;
}
