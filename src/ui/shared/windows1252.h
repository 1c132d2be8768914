#pragma once

#include <QString>
#include <string>
#include <string_view>

// Map files are 8-bit text in the Windows-1252 character set.
QString FromWindows1252(std::string_view bytes);

// The reverse, for text the user types that is compared with map text.
// Characters outside the set become NUL, which no line of a map holds, so
// they compare equal to nothing read from a map.
std::string ToWindows1252(const QString& text);
