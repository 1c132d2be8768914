// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/platform.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maps {

namespace {

// Works out folder paths from their text alone, asking the file system nothing. RootLength
// measures the root and ForEachStep walks the names after it. FolderChain uses them to list each
// folder down to a path, and WayFrom to apply a relative way to a folder, folding its dots.
// PathBelow joins the names again for both.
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

// Calls `visit` with each step of the path, empty ones left out.
template <typename Visit>
void ForEachStep(std::string_view path, const Visit& visit)
{
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (end > start)
            visit(path.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::vector<FolderStep> FolderChain(std::string_view path)
{
    const std::size_t root = RootLength(path);
    if (root == 0)
        return {{path.empty() ? "." : std::string(path), path.empty() ? "." : std::string(path)}};
    std::vector<FolderStep> chain{{std::string(path.substr(0, root)), std::string(path.substr(0, root))}};
    ForEachStep(path.substr(root), [&chain](std::string_view name) {
        // Each path extends the one before it, so "/a//b" gives "/", "/a" and "/a/b".
        chain.push_back({std::string(name), PathBelow(chain.back().path, name)});
    });
    return chain;
}

std::string PathBelow(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // The root already ends in a separator: "/" and "a" give "/a", not "//a".
    if (!path.empty() && !IsSeparator(path.back()))
        path += '/';
    return path += name;
}

FolderWay WayFrom(std::string_view folder, std::string_view way)
{
    const std::size_t root = RootLength(folder);
    std::vector<std::string_view> steps;
    const auto take = [&steps, root](std::string_view step) {
        if (step == ".")
            return;
        // A ".." removes the last real name; with none left it is dropped under a root but kept in
        // a relative path. So "/a" with "../.." gives "/", while "a" with "../.." gives "..".
        if (step != "..")
            steps.push_back(step);
        else if (!steps.empty() && steps.back() != "..")
            steps.pop_back();
        else if (root == 0)
            steps.push_back(step);  // above a relative path's start
    };
    ForEachStep(folder.substr(root), take);
    bool climbs = false;
    bool first = true;
    ForEachStep(way, [&](std::string_view step) {
        // Only the first step other than "." decides: "./../x" climbs, "x/.." does not.
        if (first && step != ".") {
            climbs = step == "..";
            first = false;
        }
        take(step);
    });

    std::string path(folder.substr(0, root));
    for (const std::string_view step : steps)
        path = path.empty() ? std::string(step) : PathBelow(path, step);
    // Steps that cancel out leave a relative path empty: "a" with ".." gives ".".
    return {path.empty() ? std::string(".") : std::move(path), climbs && root > 0};
}

}  // namespace maps
