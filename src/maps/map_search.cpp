// SPDX-License-Identifier: MIT
#include "maps/header_reader.h"
#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/read_ahead.h"
#include "maps/regular_file.h"
#include "maps/search_tests.h"

#include <optional>
#include <string_view>

namespace maps {

namespace {

// The one place a search reads a listed map: one unreadable map must not make
// the whole folder unsearchable, so its failure becomes the result's error.
SearchResult ReadEntry(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe)
{
    SearchResult result;
    result.fileName = entry.fileName;
    try {
        result.header = ReadListedMapHeader(entry, folder, probe, result.bytes);
    } catch (const MapError& error) {
        result.error = error.what();
    }
    return result;
}

std::string_view FolderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of(platform::kPathSeparators);
    return slash == std::string::npos ? std::string_view() : std::string_view(fileName).substr(0, slash + 1);
}

// One look at each folder of the entries, however many maps it holds; a
// listing's entries all share one.
class FolderChecks {
public:
    explicit FolderChecks(platform::Dir dir) : dir_(dir) {}

    const FolderCheck& For(const std::string& fileName)
    {
        const std::string_view folder = FolderOf(fileName);
        if (!check_ || folder != folder_) {
            folder_ = folder;
            check_.emplace(dir_, folder_);
        }
        return *check_;
    }

private:
    platform::Dir dir_;
    std::string folder_;
    std::optional<FolderCheck> check_;
};

std::vector<SearchResult> SearchIn(platform::Dir dir, const std::vector<MapEntry>& maps, const MapSearch& search,
                                   const SearchProgress& progress)
{
    // A bad pattern is the user's to fix before a folder of maps is read for nothing.
    if (search.tests.name)
        CheckPattern(search.criteria.namePattern);

    FolderChecks folders(dir);
    std::vector<SearchResult> results;
    if (!search.firstMatchOnly)
        results.reserve(maps.size());
    ReadAhead readAhead(maps, dir);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        readAhead.BeforeReading(i);
        SearchResult& result =
            results.emplace_back(ReadEntry(maps[i], folders.For(maps[i].fileName), readAhead.Probe()));
        result.matched = result.header && PassesTests(*result.header, search.criteria, search.tests);
        if (result.matched && search.firstMatchOnly)
            break;
        if (progress)
            progress(i, maps.size());
    }
    return results;
}

}  // namespace

std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                     const SearchProgress& progress)
{
    return SearchIn(platform::kCurrentDir, maps, search, progress);
}

#ifndef _WIN32
std::vector<SearchResult> SearchMaps(const OpenFolder& folder, const std::vector<MapEntry>& maps,
                                     const MapSearch& search, const SearchProgress& progress)
{
    return SearchIn(folder.descriptor(), maps, search, progress);
}
#endif

}  // namespace maps
