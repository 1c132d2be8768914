// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/platform.h"

namespace maps {

namespace {

bool IsSeparator(char c)
{
    return platform::kPathSeparators.find(c) != std::string_view::npos;
}

// The length of the root that begins the path: "/", or on Windows also a
// drive's "C:\"; 0 for a relative path.
std::size_t RootLength(std::string_view path)
{
    if (!path.empty() && IsSeparator(path[0]))
        return 1;
#ifdef _WIN32
    if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]))
        return 3;
#endif
    return 0;
}

}  // namespace

std::vector<FolderStep> FolderChain(std::string_view path)
{
    const std::size_t root = RootLength(path);
    if (root == 0)
        return {{path.empty() ? "." : std::string(path), path.empty() ? "." : std::string(path)}};
    std::vector<FolderStep> chain{{std::string(path.substr(0, root)), std::string(path.substr(0, root))}};
    std::size_t start = root;
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (end > start) {
            std::string name(path.substr(start, end - start));
            chain.push_back({name, PathBelow(chain.back().path, name)});
        }
        start = end + 1;
    }
    return chain;
}

std::string PathBelow(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && !IsSeparator(path.back()))
        path += '/';
    return path += name;
}

}  // namespace maps
