#include "maps/maps.h"
#include "maps/regular_file.h"
#include "maps/text_case.h"

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace maps {

namespace {

// Only ASCII letters fold in the order: names are bytes on disk, often UTF-8.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool IsMapFileName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string extension = ToLower(name.substr(name.size() - 4));
    return extension == ".mpr" || extension == ".mps";
}

// Case-insensitive (ASCII) order; names equal that way go by their bytes.
bool ComesBefore(const std::string& a, const std::string& b)
{
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(FoldAscii(x)) <=> static_cast<unsigned char>(FoldAscii(y));
        });
    return order != 0 ? order < 0 : a < b;
}

}  // namespace

std::vector<std::string> ListMapFiles(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    std::vector<std::string> names;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = entries->path().filename().string();
        if (!IsMapFileName(name))
            continue;
        // Follows links; anything that is not a folder is listed, and reading
        // it later tells the user what is wrong with it.
        std::error_code typeError;
        if (!entries->is_directory(typeError))
            names.push_back(std::move(name));
    }
    if (error)
        throw MapError("Cannot list the maps of the folder \"" + folder + "\": " + error.message() + ".");
    std::sort(names.begin(), names.end(), ComesBefore);
    return names;
}

std::uintmax_t MapFileSize(const std::string& fileName)
{
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0)
        throw MapError("Cannot take the size of map \"" + fileName + "\": " + std::strerror(errno) + ".");
    return static_cast<std::uintmax_t>(info.st_size);
}

std::string ReadMapText(const std::string& fileName, std::uintmax_t maxBytes)
{
    RegularFile file(fileName);
    const auto tooLarge = [&](std::uintmax_t size) {
        throw MapError("Cannot show map \"" + fileName + "\": the file is too large to show (" +
                       std::to_string(size) + " bytes).");
    };
    if (file.Size() > maxBytes)
        tooLarge(file.Size());
    // The file may grow while it is read: never take more than one byte
    // beyond maxBytes, which is enough to know it is too large.
    const std::uintmax_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string text(static_cast<std::size_t>(file.Size()), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() >= limit)
                break;
            text.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(limit, text.size() + 65536)));
        }
        const std::size_t got = file.Read(text.data() + filled, text.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        tooLarge(std::max<std::uintmax_t>(file.Size(), filled));
    text.resize(filled);
    return text;
}

}  // namespace maps
