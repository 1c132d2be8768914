// Letter case of 8-bit map text (Windows-1252). Internal to the core.
#pragma once

#include <string>
#include <string_view>

namespace maps {

// ASCII letters and the Windows-1252 accented letters; every other byte
// stays as it is.
char LowerChar(char c);
char UpperChar(char c);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace maps
