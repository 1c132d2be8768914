// SPDX-License-Identifier: MIT
#include "import/names.h"

#include <algorithm>
#include <array>

namespace importing {

namespace {

bool EndsWith(std::string_view text, std::string_view end)
{
    // The length test comes first because the unsigned subtraction would wrap for a shorter text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string_view BaseName(std::string_view path)
{
    // A path ending in a separator yields an empty name; the result views the caller's characters
    // and must not outlive them.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string UnsafeNameReason(std::string_view name)
{
    return maps::UnsafeFileNameReason(name);
}

std::string NameKey(std::string_view mapName)
{
    // Cuts three letters but keeps the dot, so "x.mpr" and "x.mps" both become "x.".
    return maps::FoldedFileName(mapName.substr(0, mapName.size() - 3));
}

std::string NumberedName(std::string_view mapName, int number)
{
    // Relies on a dot plus three letters at the end; under four bytes, the position wraps and
    // substr throws.
    const std::size_t dot = mapName.size() - 4;
    return std::string(mapName.substr(0, dot)) + "-" + std::to_string(number) + std::string(mapName.substr(dot));
}

bool LooksLikePack(std::string_view name)
{
    // "x.tar.gz" needs no entry of its own, as ".gz" matches it.
    static constexpr std::array<std::string_view, 12> kEndings = {
        ".zip", ".7z", ".rar", ".tar", ".tgz", ".tbz2", ".txz", ".tzst", ".gz", ".bz2", ".xz", ".zst"};
    const std::string folded = maps::FoldedFileName(name);
    return std::any_of(kEndings.begin(), kEndings.end(), [&](std::string_view end) { return EndsWith(folded, end); });
}

}  // namespace importing
