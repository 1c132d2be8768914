// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/utf8.h"

#include <cstdint>

namespace maps {

namespace {

bool IsLead(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The value (or lone surrogate) at text[i], advancing i; empty when the
// bytes there are not a shortest-form sequence.
std::optional<char32_t> NextValue(std::string_view text, std::size_t& i)
{
    const std::optional<Utf8Sequence> sequence = DecodeUtf8(text, i, true);
    if (!sequence)
        return std::nullopt;
    i += sequence->length;
    return sequence->value;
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
