// SPDX-License-Identifier: MIT
#include "maps/maps.h"

#include <cstdint>

namespace maps {

namespace {

bool IsLead(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t value)
{
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (value < 0x80) {
        byte(value);
    } else if (value < 0x800) {
        byte(0xC0 | (value >> 6));
        byte(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        byte(0xE0 | (value >> 12));
        byte(0x80 | ((value >> 6) & 0x3F));
        byte(0x80 | (value & 0x3F));
    } else {
        byte(0xF0 | (value >> 18));
        byte(0x80 | ((value >> 12) & 0x3F));
        byte(0x80 | ((value >> 6) & 0x3F));
        byte(0x80 | (value & 0x3F));
    }
}

// The code point (or lone surrogate) at text[i], advancing i; empty when the
// bytes there are not a shortest-form sequence.
std::optional<char32_t> NextValue(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF)
        return std::nullopt;
    i += length;
    return value;
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsLead(unit) && i + 1 < text.size() && IsTrail(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate keeps its own value
        }
    }
    return out;
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    bool afterLoneLead = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> value = NextValue(text, i);
        if (!value)
            return std::nullopt;
        // Two halves written apart would come back from Windows as one pair,
        // so that spelling is not a name Utf8FromUtf16 ever gives.
        if (afterLoneLead && IsTrail(*value))
            return std::nullopt;
        afterLoneLead = IsLead(*value);
        if (*value >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((*value - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((*value - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(*value);
        }
    }
    return out;
}

}  // namespace maps
