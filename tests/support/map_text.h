// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace test_support {

// The header values of a map written for a test.
struct MapFields {
    std::string name = "Alpha";
    std::string theater = "TEMPERATE";
    std::string width = "64";
    std::string height = "64";
};

// The [Basic] and [Map] sections of a map in the usual layout, every line
// ended by `ending`.
std::string MapHeader(const MapFields& fields = {}, const std::string& ending = "\r\n");
// The header, a blank line, then `body`.
std::string MapText(const MapFields& fields = {}, const std::string& body = {},
                    const std::string& ending = "\r\n");
// `text` padded with a last section to exactly `size` bytes.
std::string OfSize(std::string text, std::size_t size);

// Writes MapText's bytes as the file.
void WriteMap(const std::filesystem::path& file, const MapFields& fields = {}, const std::string& body = {});

}  // namespace test_support
