// SPDX-License-Identifier: MIT
#include "cli/set_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <system_error>

#include "cli/command.h"
#include "cli/system.h"

namespace cli {

namespace {

// Enough to get past names left by earlier crashes.
constexpr int kTemporaryNameAttempts = 100;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& what, const std::string& fileName, const std::string& reason)
{
    throw NothingDone("Cannot " + what + " the set \"" + fileName + "\": " + reason + ".");
}

bool EndsLikeAMap(const std::string& fileName)
{
    if (fileName.size() < 3)
        return false;
    std::string end = fileName.substr(fileName.size() - 3);
    for (char& c : end)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    return end == "mpr" || end == "mps";
}

}  // namespace

std::string SetLine(const std::string& mapName)
{
    return (mapName.starts_with('#') ? "./" + mapName : mapName) + '\n';
}

std::vector<std::string> SetNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with("./"))
            line.erase(0, 2);
        names.push_back(std::move(line));
    }
    return names;
}

std::string ReadSetFile(const std::string& fileName)
{
    if (fileName == "-")
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    std::error_code error;
    if (std::filesystem::is_directory(PathOf(fileName), error))
        Fail("read", fileName, "it is a folder");
    const File file(OpenFile(fileName, "rb"), std::fclose);
    if (!file)
        Fail("read", fileName, std::strerror(errno));
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get()))
        Fail("read", fileName, std::strerror(errno));
    return text;
}

void WriteSetFile(const std::string& fileName, const std::string& text)
{
    if (EndsLikeAMap(fileName))
        Fail("write", fileName, "a name ending in \"mpr\" or \"mps\" is a map's, and no map is ever overwritten");
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string temporary = fileName + ".quellmir-new-" + std::to_string(attempt);
        File file(CreateNewFile(temporary), std::fclose);
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            Fail("write", fileName, std::strerror(errno));
        const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                             std::fflush(file.get()) == 0 && SyncToDisk(file.get());
        const int writeError = errno;
        const bool closed = std::fclose(file.release()) == 0;
        std::error_code error;
        if (!written || !closed) {
            std::filesystem::remove(PathOf(temporary), error);
            Fail("write", fileName, std::strerror(written ? errno : writeError));
        }
        error = RenameReplacing(temporary, fileName);
        if (error) {
            std::error_code ignored;
            std::filesystem::remove(PathOf(temporary), ignored);
            Fail("write", fileName, error.message());
        }
        return;
    }
    Fail("write", fileName, "no name beside it is free for the new set");
}

}  // namespace cli
