// SPDX-License-Identifier: MIT
#include "map_files.h"

#include <QDir>
#include <QtGlobal>
#include <filesystem>
#include <fstream>

// Builds map texts in memory and writes them out as test fixtures. Header lines and body are
// joined first, OfSize can pad a text to an exact length, and WriteFile ends the run if the bytes
// cannot be written.
std::string MapText(const MapFields& fields, const std::string& body, const std::string& ending)
{
    std::string text;
    for (const std::string& line : {std::string("[Basic]"), std::string("Format=2"), "Name=" + fields.name,
                                    std::string(), std::string("[Map]"), "Theater=" + fields.theater,
                                    std::string("X=1"), std::string("Y=1"), "Width=" + fields.width,
                                    "Height=" + fields.height, std::string()})
        text += line + ending;
    // The body goes in as given; its line ends are not changed to `ending`.
    return text + body;
}

std::string OfSize(std::string text, std::size_t size)
{
    text += "[Notes]\r\n";
    // Checked first, since resize would cut a longer text: 100 bytes become 109 with the section
    // line, and a size of 120 then adds 11 zeros.
    if (text.size() > size)
        qFatal("a map of %zu bytes does not fit in %zu", text.size(), size);
    text.resize(size, '0');
    return text;
}

void WriteFile(const std::string& fileName, const std::string& bytes)
{
#ifdef _WIN32
    // The name is UTF-8, as every name the core gives; Windows takes UTF-16.
    std::ofstream file(std::filesystem::path(std::u8string(fileName.begin(), fileName.end())),
                       std::ios::binary | std::ios::trunc);
#else
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
#endif
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the check, as a failed write may show only when the buffer empties.
    if (!file.flush())
        qFatal("cannot write the fixture %s", fileName.c_str());
}

void WriteMap(const std::string& fileName, const MapFields& fields, const std::string& body)
{
    WriteFile(fileName, MapText(fields, body));
}

QStringList FilesOnDisk()
{
    return QDir::current().entryList({"*.mpr", "*.mps"}, QDir::Files, QDir::Name);
}
