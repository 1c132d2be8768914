// SPDX-License-Identifier: MIT
// Output helpers the commands share.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "maps/maps.h"

namespace cli {

// One message to standard error, as "quellmir-cli: " and the message,
// escaped, since it may quote names from the folder.
void Report(Context& context, std::string_view message);

// Text that may meet a terminal or a tsv reader, with every control
// character shown: a backslash as "\\", TAB, LF and CR as "\t", "\n" and
// "\r", and each byte of any other C0 character, of DEL and of a C1
// character (U+0080 to U+009F as UTF-8) and of every sequence that is not
// UTF-8 as "\xHH" (lower-case digits), so undoing these escapes gives the
// exact bytes back. The one rule for table cells, show, check, tsv
// fields, rename lines and messages; set files are never escaped.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);

// Text of many lines for a terminal (a map's text, a set): each line escaped
// as above, the line feeds kept as the text's own layout.
std::string ShownOnTerminal(std::string_view text);

// The start of a text that may be long (a line of a set file), to quote in
// a message: at most 64 bytes of it, and "..." when it goes on. Report
// escapes it with the rest of the message.
std::string Excerpt(std::string_view text);

// "old -> new", escaped, for a rename made or planned.
void PrintRename(Context& context, const std::string& from, const std::string& to);

// Pretty-printed JSON (indented by `indent`; on one line for -1) with a
// final line feed: invalid UTF-8 shown with replacement marks, and every C0,
// DEL and C1 character as a \u escape.
std::string JsonText(const nlohmann::json& value, int indent = 2);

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

// The bytes as lower-case hexadecimal digits, two a byte.
std::string Hex(std::string_view bytes);

}  // namespace cli
