// SPDX-License-Identifier: MIT
#include "maps/utf8.h"
#include "maps/maps.h"

namespace maps {

void AppendUtf8(std::string& out, char32_t value)
{
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (value < 0x80) {
        byte(value);
    } else if (value < 0x800) {
        // Six bits go into the last byte and the rest into the lead: U+00E9 becomes C3 A9.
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

std::optional<Utf8Sequence> DecodeUtf8(std::string_view text, std::size_t offset, bool allowSurrogates)
{
    // The caller must pass an offset below text.size(), as the lead byte is read before any length
    // check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Utf8Sequence{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;  // the smallest value of this length: anything less is overlong
    // C0 and C1 could only begin overlong forms, and 80 to BF only continue a sequence, so all of
    // them are refused as leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Subtracting from the size, instead of adding to the offset, cannot overflow.
    if (text.size() - offset < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 yields 0, below 0x800, and is refused as overlong. A lead of F4 can reach past
    // U+10FFFF, hence the upper bound.
    if (value < least || value > 0x10FFFF || (!allowSurrogates && value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Utf8Sequence{value, length};
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        // ASCII is stepped over without a decoding call.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const std::optional<Utf8Sequence> sequence = DecodeUtf8(text, offset, false);
        if (!sequence)
            return false;
        offset += sequence->length;
    }
    // Empty text is valid, as the loop never runs.
    return true;
}

}  // namespace maps
