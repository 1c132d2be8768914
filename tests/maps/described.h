// SPDX-License-Identifier: MIT
// Search results as text, so that two runs compare in one expectation, and
// the numbered maps that fill a folder for them.
#pragma once

#include "maps/maps.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace maps::testing {

// "m7.mpr" for ("m", 7).
inline std::string Numbered(const char* stem, int number)
{
    std::string name = stem;
    name += std::to_string(number);
    name += ".mpr";
    return name;
}

inline std::vector<std::string> Described(const std::vector<SearchResult>& results)
{
    std::vector<std::string> described;
    for (const SearchResult& result : results) {
        std::string text =
            std::filesystem::path(result.fileName).filename().string() + (result.matched ? " matched" : "");
        if (result.header)
            text += " [" + result.header->name + "|" + result.header->theater + "|" + result.header->width + "x" +
                    result.header->height + "]";
        if (result.bytes) {
            text += ' ';
            text += std::to_string(*result.bytes);
            text += " bytes";
        }
        text += ' ';
        text += result.error;
        described.push_back(std::move(text));
    }
    return described;
}

}  // namespace maps::testing
