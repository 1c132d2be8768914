// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test_support {

// A folder's files as UTF-8 name -> bytes (folders below it with "/"), so
// that a stray or lost file shows in a comparison.
using Files = std::map<std::string, std::string>;

// Writes the bytes to the file, replacing it; throws naming the file when it
// cannot.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

// Every entry of the folder itself with its bytes (a folder's are empty).
Files FolderContents(const std::filesystem::path& folder);
// Every file below the folder, however deep, named from the folder.
Files TreeContents(const std::filesystem::path& folder);
// Writes the files into the folder, their folders made as needed.
void Put(const std::filesystem::path& folder, const Files& files);

// Another program's usual save, in the current directory: a temporary file
// renamed over the name. False when it failed.
bool SaveOver(const std::string& name, const std::string& content);

}  // namespace test_support
