// SPDX-License-Identifier: MIT
// UTF-8 one value at a time, for the conversions of the core. Internal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maps {

// Appends the UTF-8 of a value up to U+10FFFF; a surrogate's value is
// written as UTF-8 would write it (WTF-8).
void AppendUtf8(std::string& out, char32_t value);

struct Utf8Sequence {
    char32_t value = 0;
    std::size_t length = 0;
};

// The shortest-form sequence starting at text[offset], or empty where the
// bytes there are not one. Surrogate values count only when allowed (WTF-8).
std::optional<Utf8Sequence> DecodeUtf8(std::string_view text, std::size_t offset, bool allowSurrogates);

}  // namespace maps
