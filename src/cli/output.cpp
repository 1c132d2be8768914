// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include <array>
#include <nlohmann/json.hpp>

#include "maps/maps.h"

namespace cli {

namespace {

// Makes text fit to print: names and messages are escaped, JSON is dumped with its remaining
// control characters escaped, and numbers, statuses and map headers are put into words. The
// escaping functions all build on AppendEscaped, which finds what needs escaping and leaves the
// spelling to AppendEscape. The C1 test is shared with JsonText, so both agree on which byte pairs
// are control characters. Nothing here keeps state between calls.
constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexByte(std::string& out, unsigned char byte)
{
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

constexpr bool IsC0OrDel(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// Whether text[i] starts the UTF-8 of a C1 character, U+0080 to U+009F.
bool StartsC1(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

// Takes one byte at a time, so a C1 character becomes two escapes: the bytes C2 85 come out as
// "\xc2\x85".
void AppendEscape(std::string& out, unsigned char byte)
{
    switch (byte) {
    case '\\':
        out += "\\\\";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += "\\x";
        AppendHexByte(out, byte);
    }
}

}  // namespace

void Report(Context& context, std::string_view message)
{
    context.err << "quellmir-cli: " << Escaped(message) << '\n';
}

// The bytes that may start an escape: C0, DEL, the backslash, and every
// byte beyond ASCII, since a C1 character or a byte that is not UTF-8 (a
// lone 0x9B is CSI to an 8-bit terminal) is told apart only when met.
constexpr std::array<bool, 256> kMayStartEscape = [] {
    std::array<bool, 256> may{};
    for (int byte = 0; byte < 256; ++byte)
        may[static_cast<std::size_t>(byte)] = IsC0OrDel(static_cast<unsigned char>(byte)) || byte == '\\' || byte >= 0x80;
    return may;
}();

// The length of the UTF-8 character at text[i], a byte beyond ASCII; 0 when
// the bytes there are no valid UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length > 0 && i + length <= text.size() && maps::IsValidUtf8(text.substr(i, length)) ? length : 0;
}

void AppendEscaped(std::string& out, std::string_view text)
{
    // Runs without anything to escape, nearly every name, go in whole.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!kMayStartEscape[byte])
            continue;
        std::size_t length = 1;
        if (byte >= 0x80) {
            // A character is kept whole unless it is C1; of bytes that are no
            // UTF-8, each is escaped on its own.
            if (const std::size_t character = Utf8Length(text, i); character > 0) {
                if (!StartsC1(text, i)) {
                    i += character - 1;
                    continue;
                }
                length = 2;
            }
        }
        out.append(text, plain, i - plain);
        for (std::size_t k = 0; k < length; ++k)
            AppendEscape(out, static_cast<unsigned char>(text[i + k]));
        i += length - 1;
        plain = i + 1;
    }
    out.append(text.data() + plain, text.size() - plain);
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

std::string ShownOnTerminal(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    std::size_t start = 0;
    // A line feed is added only where the text had one, so a last line without one stays that way.
    // Empty lines are kept.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        AppendEscaped(shown, text.substr(start, end - start));
        if (end < text.size())
            shown += '\n';
        start = end + 1;
    }
    return shown;
}

std::string Excerpt(std::string_view text)
{
    return maps::QuotedStart(text);
}

void PrintRename(Context& context, const std::string& from, const std::string& to)
{
    std::string line = Escaped(from);
    line += " -> ";
    AppendEscaped(line, to);
    line += '\n';
    context.out << line;
}

std::string JsonText(const nlohmann::json& value, int indent)
{
    const std::string dumped = value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump is UTF-8 and escapes C0 itself; DEL and C1 characters can only
    // stand inside its strings, where a \u escape means the same character.
    std::string text;
    text.reserve(dumped.size() + 1);
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        if (static_cast<unsigned char>(dumped[i]) == 0x7F) {
            text += "\\u007f";
        } else if (StartsC1(dumped, i)) {
            text += "\\u00";
            AppendHexByte(text, static_cast<unsigned char>(dumped[++i]));
        } else {
            text += dumped[i];
        }
    }
    text += '\n';
    return text;
}

std::string GroupedDigits(std::uintmax_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: "1234" gets one at i =
        // 1, while "123" gets none, as i = 0 is excluded.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

const char* StatusWord(maps::MapStatus status)
{
    return status == maps::MapStatus::Enabled ? "enabled" : "disabled";
}

const char* StatusCaption(maps::MapStatus status)
{
    return status == maps::MapStatus::Enabled ? "Enabled" : "Disabled";
}

MapFacts FactsOf(const maps::MapHeader& header)
{
    MapFacts facts;
    facts.name = maps::Windows1252ToUtf8(header.name);
    if (!header.theater.empty())
        facts.terrain = maps::Windows1252ToUtf8(maps::TerrainCaption(header.theater));
    // The class is looked up with the size text as SizeText made it, before its conversion to
    // UTF-8.
    const std::string size = maps::SizeText(header.width, header.height);
    facts.size = maps::Windows1252ToUtf8(size);
    const std::string suffix = maps::SizeClassSuffix(size);  // " (Small)"
    // Drops the space and opening bracket in front and the closing bracket behind: " (Small)" has
    // 8 characters, so 5 are taken from position 2. The suffix must keep this form.
    facts.sizeClass = suffix.substr(2, suffix.size() - 3);
    return facts;
}

std::string Hex(std::string_view bytes)
{
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes)
        AppendHexByte(hex, static_cast<unsigned char>(c));
    return hex;
}

}  // namespace cli
