// SPDX-License-Identifier: MIT
// Letter case of 8-bit map text (Windows-1252). Internal to the core.
#pragma once

#include <string>
#include <string_view>

namespace maps {

// ASCII letters and the Windows-1252 accented letters; every other byte
// stays as it is. LowerCaseMapText (maps.h) lowers a whole text so.
char LowerChar(char c);
char UpperChar(char c);
std::string ToUpper(std::string_view text);

// ASCII letters only, for file names: they are bytes on disk, often UTF-8,
// where a byte above 0x7F is part of a character and no letter of its own.
// Inline: the sort of a large folder folds every byte of every name.
constexpr char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace maps
