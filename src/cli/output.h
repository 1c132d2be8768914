// SPDX-License-Identifier: MIT
// Output helpers the commands share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "maps/maps.h"

namespace cli {

// One message to standard error, as "quellmir-cli: " and the message.
void Report(Context& context, std::string_view message);

// A field of one tab-separated line: a tab, CR or LF in it becomes a space.
std::string Field(std::string_view text);
// The same, appended to `line`.
void AppendField(std::string& line, std::string_view text);

// "1,234": digits grouped by threes with a comma, whatever the locale.
std::string GroupedDigits(std::uintmax_t number);

// "enabled" or "disabled".
const char* StatusWord(maps::MapStatus status);
// "Enabled" or "Disabled", as the main window shows it.
const char* StatusCaption(maps::MapStatus status);

// A readable map's header as shown to the user, in UTF-8.
struct MapFacts {
    std::string name;
    std::string terrain;    // "Snow"; empty for an empty theater
    std::string size;       // "64x64"
    std::string sizeClass;  // "Small", "Medium", "Large", "Huge" or "Unknown"
};
MapFacts FactsOf(const maps::MapHeader& header);

// Whether the bytes are valid UTF-8, as JSON text must be.
bool IsUtf8(std::string_view text);

// The bytes as lower-case hexadecimal digits, two a byte.
std::string Hex(std::string_view bytes);

}  // namespace cli
