// SPDX-License-Identifier: MIT
// File names between the core's UTF-8 and the UTF-16 of Windows. Internal
// to the core.
//
// A Windows name may hold a lone surrogate, which is not valid UTF-16 and so
// has no UTF-8 form. Such a code unit is written as the three bytes UTF-8
// would give its value (the generalised UTF-8 known as WTF-8), so every name
// a folder gives comes back to exactly the same UTF-16 and a rename acts on
// the very file that was listed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace maps {

std::string Utf8FromUtf16(std::u16string_view text);

// Empty for bytes that no UTF-16 name gives: malformed or overlong UTF-8,
// values beyond U+10FFFF, and a surrogate pair written as two lone halves.
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

}  // namespace maps
