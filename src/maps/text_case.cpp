// SPDX-License-Identifier: MIT
#include "maps/text_case.h"

#include "maps/maps.h"

#include <algorithm>

namespace maps {

namespace {

// Windows-1252 pairs outside the Latin-1 block: S/Z caron, OE, Y diaeresis.
constexpr unsigned char kUpperExtra[] = {0x8A, 0x8C, 0x8E, 0x9F};
// Paired with kUpperExtra by position, so the order of both must match: 0x8A with 0x9A, 0x9F with
// 0xFF.
constexpr unsigned char kLowerExtra[] = {0x9A, 0x9C, 0x9E, 0xFF};

}  // namespace

char LowerChar(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // The cast matters where char is signed, as 0xC0 would be negative there. 0xD7 is the
    // multiplication sign, amid the letters.
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return static_cast<char>(code + 0x20);
    for (int i = 0; i < 4; ++i)
        if (code == kUpperExtra[i])
            return static_cast<char>(kLowerExtra[i]);
    return c;
}

char UpperChar(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // 0xF7 is the division sign. 0xFF stays out of the range because subtracting 0x20 would give
    // 0xDF, the sharp s; the table gives 0x9F.
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return static_cast<char>(code - 0x20);
    for (int i = 0; i < 4; ++i)
        if (code == kLowerExtra[i])
            return static_cast<char>(kUpperExtra[i]);
    return c;
}

std::string LowerCaseMapText(std::string_view text)
{
    std::string result(text);
    // One byte becomes one byte, so length and offsets stay those of `text`.
    std::transform(result.begin(), result.end(), result.begin(), LowerChar);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), UpperChar);
    return result;
}

}  // namespace maps
