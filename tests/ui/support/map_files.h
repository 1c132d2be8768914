// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QStringList>
#include <cstddef>
#include <string>

// Names and bytes as on disk in test tables.
Q_DECLARE_METATYPE(std::string)

// The header values of a map written for a test.
struct MapFields {
    std::string name = "Alpha";
    std::string theater = "TEMPERATE";
    std::string width = "64";
    std::string height = "64";
};

// A map in the usual layout, every line ended by `ending`, then `body`.
std::string MapText(const MapFields& fields = {}, const std::string& body = {},
                    const std::string& ending = "\r\n");

// `text` padded with a last section to exactly `size` bytes.
std::string OfSize(std::string text, std::size_t size);

// Writes the bytes to the file of that name, relative to the current
// directory; a fixture that cannot be written ends the run.
void WriteFile(const std::string& fileName, const std::string& bytes);
void WriteMap(const std::string& fileName, const MapFields& fields = {}, const std::string& body = {});

// The map files in the current directory, sorted, as Qt reads their names.
QStringList FilesOnDisk();

// "café" in a file name: in Latin-1, bytes that are not UTF-8, where names
// are bytes; on Windows, where every name is UTF-16, as UTF-8.
#ifdef _WIN32
inline const std::string kCafeName = "caf\xC3\xA9";
#else
inline const std::string kCafeName = "caf\xE9";
#endif
