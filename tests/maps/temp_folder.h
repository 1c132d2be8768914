// SPDX-License-Identifier: MIT
// A fresh folder under the system's temporary folder for one test, removed
// with all it holds when the test ends.
#pragma once

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

namespace maps::testing {

// Names are UTF-8 in the core everywhere; a narrow path is the ANSI code
// page on Windows. (On Linux both keep the bytes as they are.)
inline std::filesystem::path Utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8String(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> count{0};
        path_ = std::filesystem::temp_directory_path() /
                ("quellmir-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` byte for byte and returns the file's full name.
    std::string Write(const std::string& name, const std::string& content) const
    {
        const auto file = path_ / Utf8Path(name);
        std::ofstream(file, std::ios::binary) << content;
        return Utf8String(file);
    }

private:
    std::filesystem::path path_;
};

// Every entry of a folder with its content, name -> content, so that a
// stray or lost file shows in a comparison.
using Files = std::map<std::string, std::string>;

inline Files FolderContents(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// Another program's usual save, in the current directory: a temporary file
// renamed over the name. False when it failed.
inline bool SaveOver(const std::string& name, const std::string& content)
{
    std::ofstream("save.tmp", std::ios::binary) << content;
    return std::rename("save.tmp", name.c_str()) == 0;
}

}  // namespace maps::testing
