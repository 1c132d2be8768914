// SPDX-License-Identifier: MIT
#include "viewer/view_text.h"

#include <algorithm>
#include <string>

#include "maps/maps.h"
#include "shared/windows1252.h"

// Brings line endings to LF, then copies line by line in pieces of at most kShownLineLength bytes,
// counting the lines shown so that it gives up before decoding.
std::optional<QString> TextForView(std::string_view mapText)
{
    const std::string text = maps::WithLineFeeds(mapText);
    // Built as bytes and decoded once: the text is held as few times as possible.
    std::string shown;
    shown.reserve(text.size() + text.size() / kShownLineLength + 1);
    std::size_t lines = 1;
    std::size_t position = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        // A line of 4,097 bytes gives pieces of 4,096 and 1 with a feed between. An empty line
        // skips this loop, but its own feed is still added and counted below.
        for (std::size_t piece = position; piece < end; piece += kShownLineLength) {
            if (piece > position) {
                shown += '\n';
                if (++lines > kMaxShownLines)
                    return std::nullopt;
            }
            shown.append(text, piece, std::min(kShownLineLength, end - piece));
        }
        if (end == text.size())
            break;
        shown += '\n';
        if (++lines > kMaxShownLines)
            return std::nullopt;
        position = end + 1;
    }
    return FromWindows1252(shown);
}
