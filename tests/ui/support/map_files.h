// SPDX-License-Identifier: MIT
// Map files in the current directory, for the window tests.
#pragma once

#include <QMetaType>
#include <QStringList>
#include <string>

#include "support/files.h"
#include "support/map_text.h"
#include "support/utf8_path.h"

// Names and bytes as on disk in test tables.
Q_DECLARE_METATYPE(std::string)

using test_support::MapFields;
using test_support::MapText;
using test_support::OfSize;

// Names are UTF-8, as the core gives them, relative to the current
// directory; a std::string made a path directly would be read in Windows'
// code page.
inline void WriteFile(const std::string& fileName, const std::string& bytes)
{
    test_support::WriteFile(test_support::Utf8Path(fileName), bytes);
}
inline void WriteMap(const std::string& fileName, const MapFields& fields = {}, const std::string& body = {})
{
    test_support::WriteMap(test_support::Utf8Path(fileName), fields, body);
}

// The map files in the current directory, sorted, as Qt reads their names.
QStringList FilesOnDisk();

// "café" in a file name: in Latin-1, bytes that are not UTF-8, where names
// are bytes; on Windows, where every name is UTF-16, as UTF-8.
#ifdef _WIN32
inline const std::string kCafeName = "caf\xC3\xA9";
#else
inline const std::string kCafeName = "caf\xE9";
#endif
