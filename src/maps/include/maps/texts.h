// SPDX-License-Identifier: MIT
// Map text and names: Windows-1252 and UTF-8, UTF-16 names, line endings.
#pragma once

#include "maps/folder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace maps {

// The largest map text the programs show: many times any real map, and
// small enough that the viewer opens any such file in a fraction of a second.
inline constexpr std::uintmax_t kMaxMapTextBytes = 16 * 1024 * 1024;

// Map text (Windows-1252) as UTF-8; every byte stands for a character.
std::string Windows1252ToUtf8(std::string_view bytes);

// CR, LF and CRLF line endings, mixed as they come, all as LF, in place:
// a text too large to hold twice is converted where it is.
void ToLineFeeds(std::string& text);

// A regular file's text as UTF-8 with line feeds (Windows1252ToUtf8, then
// ToLineFeeds, in one pass), handed to `write` in pieces as it is read: a
// 16 MiB map is shown as fast as it can be copied, and never held twice.
// Refused with MapError before anything is written when the file is beyond
// maxBytes; one that grows beyond it while it is read has its first maxBytes
// written, and then the same MapError.
using TextPieceWriter = std::function<void(std::string_view piece)>;
void WriteMapText(const std::string& fileName, std::uintmax_t maxBytes, const TextPieceWriter& write);

// A Windows name (UTF-16) as the core's UTF-8. A lone surrogate, which a
// Windows name may hold, is written as the three bytes UTF-8 would give its
// value (WTF-8), so that every name comes back to exactly the same UTF-16.
std::string Utf8FromUtf16(std::u16string_view text);

// Whether the bytes are UTF-8 in shortest form, without surrogates: the
// text JSON and a terminal take as it stands.
bool IsValidUtf8(std::string_view text);

// The UTF-16 of such a name; empty for bytes no Windows name gives
// (malformed or overlong UTF-8, values beyond U+10FFFF, a surrogate pair
// written as two lone halves).
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// The whole content of a regular file, refused with MapError beyond
// maxBytes. Calls `chunkRead` after each read of at most 1 MiB.
std::string ReadMapText(const OpenFolder& folder, const std::string& fileName, std::uintmax_t maxBytes,
                        const std::function<void()>& chunkRead = {});

}  // namespace maps
