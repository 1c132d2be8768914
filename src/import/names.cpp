// SPDX-License-Identifier: MIT
#include "import/names.h"

#include <algorithm>
#include <array>

namespace importing {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string_view BaseName(std::string_view path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string UnsafeNameReason(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return "no safe file name remains of it";
    if (name.size() > kMaxNameBytes)
        return "its name is longer than 255 bytes";
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F)
            return "its name holds a control character";
        if (std::string_view("\\:*?\"<>|").find(c) != std::string_view::npos)
            return std::string("its name holds \"") + c + "\", which FAT and NTFS drives refuse";
    }
    return {};
}

std::string NameKey(std::string_view mapName)
{
    return maps::FoldedFileName(mapName.substr(0, mapName.size() - 3));
}

std::string NumberedName(std::string_view mapName, int number)
{
    const std::size_t dot = mapName.size() - 4;
    return std::string(mapName.substr(0, dot)) + "-" + std::to_string(number) + std::string(mapName.substr(dot));
}

bool LooksLikePack(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> kEndings = {
        ".zip", ".7z", ".rar", ".tar", ".tgz", ".tbz2", ".txz", ".tzst", ".gz", ".bz2", ".xz", ".zst"};
    const std::string folded = maps::FoldedFileName(name);
    return std::any_of(kEndings.begin(), kEndings.end(), [&](std::string_view end) { return EndsWith(folded, end); });
}

}  // namespace importing
