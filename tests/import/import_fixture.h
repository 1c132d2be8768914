// SPDX-License-Identifier: MIT
// What the import tests share: maps, folders as name -> bytes, and the
// report as short lines to compare.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "import/import.h"
#include "maps/temp_folder.h"

namespace importing::testing {

using Files = std::map<std::string, std::string>;  // name (folders with "/") -> bytes

inline std::string Map(const std::string& name)
{
    return "[Basic]\nFormat=1\nName=" + name + "\n\n[Map]\nTheater=SNOW\nX=0\nY=0\nWidth=64\nHeight=64\n";
}

// Every file below the folder, dot files (temporary ones) included.
inline Files Contents(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::u8string name = entry.path().lexically_relative(folder).generic_u8string();
        files[std::string(name.begin(), name.end())] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
}

inline void Fill(const maps::testing::TempFolder& folder, const Files& files)
{
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((folder.path() / maps::testing::Utf8Path(name)).parent_path());
        folder.Write(name, bytes);
    }
}

// "+ x.mpr", "= x.mpr", "! x.mpr" (a conflict) and "- SOURCE: REASON" (refused).
inline std::vector<std::string> Lines(const ImportReport& report)
{
    std::vector<std::string> lines;
    for (const EntryReport& entry : report.entries) {
        switch (entry.outcome) {
        case Outcome::Imported:
            lines.push_back("+ " + entry.name);
            break;
        case Outcome::AlreadyHere:
            lines.push_back("= " + entry.name);
            break;
        case Outcome::Conflict:
            lines.push_back("! " + entry.name);
            break;
        case Outcome::Refused:
            lines.push_back("- " + entry.source + ": " + entry.reason);
            break;
        }
    }
    return lines;
}

inline std::string Name(const std::filesystem::path& path)
{
    return maps::testing::Utf8String(path);
}

}  // namespace importing::testing
