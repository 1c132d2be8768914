// SPDX-License-Identifier: MIT
#include "map_text.h"

#include <stdexcept>

#include "files.h"

namespace test_support {

// Builds test maps as plain strings: a header from the given fields, that header with a body
// behind a blank line, or a text filled up to an exact byte count. Writing a map to disk uses the
// same text with the default CR LF line ends.
std::string MapHeader(const MapFields& fields, const std::string& ending)
{
    std::string text;
    for (const std::string& line : {std::string("[Basic]"), std::string("Format=2"), "Name=" + fields.name,
                                    std::string(), std::string("[Map]"), "Theater=" + fields.theater,
                                    std::string("X=1"), std::string("Y=1"), "Width=" + fields.width,
                                    "Height=" + fields.height})
        text += line + ending;
    return text;
}

std::string MapText(const MapFields& fields, const std::string& body, const std::string& ending)
{
    return MapHeader(fields, ending) + ending + body;
}

std::string OfSize(std::string text, std::size_t size)
{
    text += "[Notes]\r\n";
    // Checked first, as resize() would silently cut a longer text. The section line counts: 91
    // bytes become 100, which fit in 100 but not in 99.
    if (text.size() > size)
        throw std::logic_error("a map of " + std::to_string(text.size()) + " bytes does not fit in " +
                               std::to_string(size));
    text.resize(size, '0');
    return text;
}

void WriteMap(const std::filesystem::path& file, const MapFields& fields, const std::string& body)
{
    WriteFile(file, MapText(fields, body));
}

}  // namespace test_support
