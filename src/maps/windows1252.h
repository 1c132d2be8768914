// SPDX-License-Identifier: MIT
// The Windows-1252 character set of map text, and the UTF-8 of the user's
// own text. Internal to the core.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace maps {

// A character no Windows-1252 byte stands for, or a byte that is not UTF-8.
constexpr int kNoByte = -1;

// The character a Windows-1252 byte stands for.
char32_t Windows1252Character(unsigned char byte);

// The byte that stands for the code point in Windows-1252, or kNoByte.
int Windows1252Byte(char32_t codePoint);

// One character of UTF-8 text: its code point (kNoByte for a byte that does
// not start a valid sequence, which then stands alone) and its length.
struct Utf8Character {
    int codePoint = kNoByte;
    std::size_t length = 1;
};
Utf8Character NextUtf8Character(std::string_view text, std::size_t offset);

}  // namespace maps
