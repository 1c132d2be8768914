// SPDX-License-Identifier: MIT
#include "viewer/view_text.h"

#include <algorithm>
#include <string>

#include "shared/windows1252.h"

std::optional<QString> TextForView(std::string_view mapText)
{
    // Built as bytes and decoded once: the text is held as few times as possible.
    std::string shown;
    shown.reserve(mapText.size() + mapText.size() / kShownLineLength + 1);
    std::size_t lines = 1;
    const auto breakLine = [&] {
        shown += '\n';
        return ++lines <= kMaxShownLines;
    };
    std::size_t position = 0;
    while (position <= mapText.size()) {
        const std::size_t end = std::min(mapText.find_first_of("\r\n", position), mapText.size());
        for (std::size_t piece = position; piece < end; piece += kShownLineLength) {
            if (piece > position && !breakLine())
                return std::nullopt;
            shown.append(mapText.substr(piece, std::min(kShownLineLength, end - piece)));
        }
        if (end == mapText.size())
            break;
        position = end + (mapText.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (!breakLine())
            return std::nullopt;
    }
    return FromWindows1252(shown);
}
