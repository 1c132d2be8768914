// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

// A line of the view costs about the same time and memory whatever it
// holds, except that laying out one very long line freezes the window:
// lines longer than this continue on the next line of the view instead.
constexpr std::size_t kShownLineLength = 4096;

// Lines of the view at most, so that the worst file the viewer takes (all
// empty lines) still opens in about a second and within a few hundred MB.
constexpr std::size_t kMaxShownLines = 200'000;

// Map text with CR, LF or CRLF line endings (mixed, too) as the view shows
// it: decoded, with LF endings, and long lines cut into pieces; nothing
// when it would take more than kMaxShownLines lines.
std::optional<QString> TextForView(std::string_view mapText);
