// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace cli {

void Report(Context& context, std::string_view message)
{
    context.err << "quellmir-cli: " << message << '\n';
}

std::string Field(std::string_view text)
{
    std::string field;
    AppendField(field, text);
    return field;
}

void AppendField(std::string& line, std::string_view text)
{
    const std::size_t start = line.size();
    line += text;
    std::replace_if(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(),
                    [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
}

std::string GroupedDigits(std::uintmax_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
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
    const std::string size = maps::SizeText(header.width, header.height);
    facts.size = maps::Windows1252ToUtf8(size);
    const std::string suffix = maps::SizeClassSuffix(size);  // " (Small)"
    facts.sizeClass = suffix.substr(2, suffix.size() - 3);
    return facts;
}

bool IsUtf8(std::string_view text)
{
    // Plain ASCII, nearly every name, needs no JSON machinery.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::string Hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        hex += kDigits[code >> 4];
        hex += kDigits[code & 0x0F];
    }
    return hex;
}

}  // namespace cli
