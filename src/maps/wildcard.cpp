// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/wildcard.h"
#include "maps/windows1252.h"

#include <bitset>
#include <cstddef>
#include <vector>

namespace maps {

namespace {

// One pattern element: a star, or the set of bytes that one text character
// may be. Literals, "?", "#" and bracket lists all become sets, so the
// matcher deals with two kinds only.
struct Token {
    bool star = false;
    std::bitset<256> accepts;
};

unsigned Code(char c)
{
    return static_cast<unsigned char>(c);
}

[[noreturn]] void ThrowInvalid(std::string_view pattern, const std::string& reason)
{
    throw MapError(MapFailure::InvalidPattern, "The pattern \"" + std::string(pattern) + "\" is not valid: " + reason + ".",
                   std::string(pattern), reason);
}

// A pattern of map-text bytes, as the matcher takes it.
class BytePattern {
public:
    explicit BytePattern(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    int operator[](std::size_t i) const { return static_cast<int>(Code(bytes_[i])); }
    std::string Text(std::size_t from, std::size_t count) const { return std::string(bytes_.substr(from, count)); }
    std::string_view Shown() const { return bytes_; }

private:
    std::string_view bytes_;
};

// A pattern the user typed in UTF-8: each character is the Windows-1252 byte
// it stands for, or kNoByte. Messages quote the text as typed.
class TypedPattern {
public:
    explicit TypedPattern(std::string_view utf8) : utf8_(utf8)
    {
        std::size_t offset = 0;
        while (offset < utf8.size()) {
            const Utf8Character c = NextUtf8Character(utf8, offset);
            characters_.push_back(c.codePoint == kNoByte ? kNoByte
                                                         : Windows1252Byte(static_cast<char32_t>(c.codePoint)));
            offsets_.push_back(offset);
            offset += c.length;
        }
        offsets_.push_back(offset);
    }
    std::size_t size() const { return characters_.size(); }
    int operator[](std::size_t i) const { return characters_[i]; }
    std::string Text(std::size_t from, std::size_t count) const
    {
        return std::string(utf8_.substr(offsets_[from], offsets_[from + count] - offsets_[from]));
    }
    std::string_view Shown() const { return utf8_; }

private:
    std::string_view utf8_;
    std::vector<int> characters_;
    std::vector<std::size_t> offsets_;
};

template <typename Pattern>
[[noreturn]] void ThrowUnclosed(const Pattern& pattern, std::size_t open)
{
    ThrowInvalid(pattern.Shown(),
                 "the opening bracket at position " + std::to_string(open + 1) + " is never closed");
}

// Reads the list that opens at pattern[open] ("["). Returns the index just
// past its "]" and sets *token to the list, or leaves *hasToken false for
// "[]", which consumes no character. A character that no byte stands for
// adds nothing to the list, nor does a range that it ends.
template <typename Pattern>
std::size_t ReadList(const Pattern& pattern, std::size_t open, Token* token, bool* hasToken)
{
    std::size_t i = open + 1;
    if (i >= pattern.size())
        ThrowUnclosed(pattern, open);
    if (pattern[i] == ']') {
        *hasToken = false;
        return i + 1;
    }
    // "[!]" is the character "!" itself, not an empty negated list.
    bool negated = false;
    if (pattern[i] == '!' && !(i + 1 < pattern.size() && pattern[i + 1] == ']')) {
        negated = true;
        ++i;
    }
    std::bitset<256> members;
    while (true) {
        if (i >= pattern.size())
            ThrowUnclosed(pattern, open);
        if (pattern[i] == ']')
            break;
        const int low = pattern[i];
        // A hyphen makes a range only between two members; at either end of
        // the list, or right after a range, it is itself.
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            const int high = pattern[i + 2];
            if (low != kNoByte && high != kNoByte) {
                if (high < low)
                    ThrowInvalid(pattern.Shown(), "the range " + pattern.Text(i, 3) + " runs from high to low");
                for (int c = low; c <= high; ++c)
                    members.set(static_cast<std::size_t>(c));
            }
            i += 3;
        } else {
            if (low != kNoByte)
                members.set(static_cast<std::size_t>(low));
            ++i;
        }
    }
    token->accepts = negated ? ~members : members;
    *hasToken = true;
    return i + 1;
}

// Checks the whole pattern and turns it into tokens; runs of stars become one.
// A literal that no byte stands for accepts nothing.
template <typename Pattern>
std::vector<Token> Compile(const Pattern& pattern)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < pattern.size()) {
        Token token;
        bool hasToken = true;
        switch (pattern[i]) {
        case '*':
            token.star = true;
            ++i;
            break;
        case '?':
            token.accepts.set();
            ++i;
            break;
        case '#':
            for (unsigned c = '0'; c <= '9'; ++c)
                token.accepts.set(c);
            ++i;
            break;
        case '[':
            i = ReadList(pattern, i, &token, &hasToken);
            break;
        default:
            if (pattern[i] != kNoByte)
                token.accepts.set(static_cast<std::size_t>(pattern[i]));
            ++i;
            break;
        }
        if (!hasToken || (token.star && !tokens.empty() && tokens.back().star))
            continue;
        tokens.push_back(token);
    }
    return tokens;
}

// The one set of bytes as a list the matcher reads back as that set. There is
// no escape, so the members are placed where they mean themselves: a hyphen
// first (nothing before it to make a range), "!" last (not first, where it
// negates), and a set holding "]" written as the negation of the rest.
void AppendList(std::string& pattern, const std::bitset<256>& accepts)
{
    const bool negated = accepts.test(']');
    const std::bitset<256> members = negated ? ~accepts : accepts;
    pattern += negated ? "[!" : "[";
    if (members.test('-'))
        pattern += '-';
    for (unsigned c = 0; c < 256; ++c)
        if (members.test(c) && c != '-' && c != '!')
            pattern += static_cast<char>(c);
    if (members.test('!'))
        pattern += '!';
    pattern += ']';
}

// Tokens written back as a byte pattern that compiles to the same tokens.
std::string BytePatternOf(const std::vector<Token>& tokens)
{
    std::string pattern;
    for (const Token& token : tokens) {
        if (token.star) {
            pattern += '*';
        } else if (token.accepts.all()) {
            pattern += '?';
        } else if (token.accepts.none()) {
            pattern += std::string("[!\0-\xFF]", 6);  // a list of every byte, negated
        } else if (token.accepts.count() == 1 && !token.accepts.test('*') && !token.accepts.test('?') &&
                   !token.accepts.test('#') && !token.accepts.test('[')) {
            unsigned c = 0;
            while (!token.accepts.test(c))
                ++c;
            pattern += static_cast<char>(c);
        } else {
            AppendList(pattern, token.accepts);
        }
    }
    return pattern;
}

}  // namespace

void CheckPattern(std::string_view pattern)
{
    Compile(BytePattern(pattern));
}

std::string PatternFromUtf8(std::string_view typed)
{
    return BytePatternOf(Compile(TypedPattern(typed)));
}

bool WildcardMatch(std::string_view text, std::string_view pattern)
{
    const std::vector<Token> tokens = Compile(BytePattern(pattern));

    // Every non-star token takes exactly one character, so on a mismatch it is
    // enough to let the last star take one more character and retry from
    // there: an earlier star could never do better. Each retry advances the
    // star's start, which bounds the work by text length times pattern length.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starToken = tokens.size();  // none yet
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < tokens.size() && tokens[p].star) {
            starToken = p++;
            starText = t;
        } else if (p < tokens.size() && tokens[p].accepts.test(Code(text[t]))) {
            ++p;
            ++t;
        } else if (starToken < tokens.size()) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p].star)
        ++p;
    return p == tokens.size();
}

}  // namespace maps
