#include "maps/maps.h"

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
    throw MapError("The pattern \"" + std::string(pattern) + "\" is not valid: " + reason + ".");
}

[[noreturn]] void ThrowUnclosed(std::string_view pattern, std::size_t open)
{
    ThrowInvalid(pattern, "the opening bracket at position " + std::to_string(open + 1) + " is never closed");
}

// Reads the list that opens at pattern[open] ("["). Returns the index just
// past its "]" and sets *token to the list, or leaves *hasToken false for
// "[]", which consumes no character.
std::size_t ReadList(std::string_view pattern, std::size_t open, Token* token, bool* hasToken)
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
        const unsigned low = Code(pattern[i]);
        // A hyphen makes a range only between two members; at either end of
        // the list, or right after a range, it is itself.
        if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            const unsigned high = Code(pattern[i + 2]);
            if (high < low)
                ThrowInvalid(pattern, "the range " + std::string(pattern.substr(i, 3)) + " runs from high to low");
            for (unsigned c = low; c <= high; ++c)
                members.set(c);
            i += 3;
        } else {
            members.set(low);
            ++i;
        }
    }
    token->accepts = negated ? ~members : members;
    *hasToken = true;
    return i + 1;
}

// Checks the whole pattern and turns it into tokens; runs of stars become one.
std::vector<Token> Compile(std::string_view pattern)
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
            token.accepts.set(Code(pattern[i]));
            ++i;
            break;
        }
        if (!hasToken || (token.star && !tokens.empty() && tokens.back().star))
            continue;
        tokens.push_back(token);
    }
    return tokens;
}

}  // namespace

void CheckPattern(std::string_view pattern)
{
    Compile(pattern);
}

bool WildcardMatch(std::string_view text, std::string_view pattern)
{
    const std::vector<Token> tokens = Compile(pattern);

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
