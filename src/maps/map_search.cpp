// SPDX-License-Identifier: MIT
#include "maps/early_reads.h"
#include "maps/header_reader.h"
#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/read_ahead.h"
#include "maps/reader_pool.h"
#include "maps/regular_file.h"
#include "maps/search_tests.h"
#include "maps/wildcard.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace maps {

SearchResult ReadListedEntry(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe)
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

namespace {

std::string_view FolderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of(platform::kPathSeparators);
    return slash == std::string::npos ? std::string_view() : std::string_view(fileName).substr(0, slash + 1);
}

// One look at each folder of the entries, however many maps it holds, taken
// before any reader starts; a listing's entries all share one.
class FolderChecks {
public:
    FolderChecks(platform::Dir dir, const std::vector<MapEntry>& maps)
    {
        for (std::size_t i = 0; i < maps.size(); ++i) {
            const std::string_view folder = FolderOf(maps[i].fileName);
            if (runs_.empty() || folder != runs_.back().folder)
                runs_.push_back({i, std::string(folder), std::make_unique<FolderCheck>(dir, std::string(folder))});
        }
    }

    const FolderCheck& For(std::size_t index) const
    {
        const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                            [](std::size_t i, const Run& run) { return i < run.first; });
        return *std::prev(after)->check;
    }

private:
    struct Run {
        std::size_t first;
        std::string folder;
        std::unique_ptr<FolderCheck> check;
    };
    std::vector<Run> runs_;
};

void VisitIn(platform::Dir dir, const std::vector<MapEntry>& maps, const MapSearch& search, const SearchVisitor& visit,
             const SearchPreparer& prepare = {})
{
    // A bad pattern is the user's to fix before a folder of maps is read for nothing.
    if (search.tests.name)
        CheckPattern(search.criteria.namePattern);

    const FolderChecks folders(dir, maps);
    EarlyReads* const earlyReads = EarlyReadsForSearch(dir);
    ReadAhead readAhead(maps, dir);
    // The read-ahead's lock is taken only once it has work: from the start
    // when it always hints, else from the first read that turns out cold.
    // One reader at a time sends hints; the others read on rather than wait
    // for it, so that the hints of a partly cached folder never make the
    // readers take turns.
    std::mutex aheadLock;
    std::atomic<bool> aheadActive = readAhead.Active();
    std::atomic<bool> probing = readAhead.Probing();
    const auto read = [&](std::size_t index) {
        if (aheadActive) {
            const std::unique_lock lock(aheadLock, std::try_to_lock);
            if (lock.owns_lock())
                readAhead.BeforeReading(index);
        }
        CacheProbe probe;
        std::optional<SearchResult> early = earlyReads ? earlyReads->Take(index, maps[index]) : std::nullopt;
        SearchResult result = early ? std::move(*early)
                                    : ReadListedEntry(maps[index], folders.For(index), probing ? &probe : nullptr);
        if (probe.cold || probe.unsupported) {
            readAhead.Report(probe);
            probing = readAhead.Probing();
            aheadActive = true;
        }
        // Tested on the reader's thread too: the tests are pure.
        result.matched = result.header && PassesTests(*result.header, search.criteria, search.tests);
        if (prepare)
            result.prepared = prepare(result);
        return result;
    };
    ReadInOrder(maps.size(), ReaderCount(maps.size()), read, [&](std::size_t index, SearchResult& result) {
        visit(result, index);
        return !(result.matched && search.firstMatchOnly);
    });
}

std::vector<SearchResult> SearchIn(platform::Dir dir, const std::vector<MapEntry>& maps, const MapSearch& search,
                                   const SearchProgress& progress)
{
    std::vector<SearchResult> results;
    if (!search.firstMatchOnly)
        results.reserve(maps.size());
    VisitIn(dir, maps, search, [&](SearchResult& result, std::size_t index) {
        const bool last = result.matched && search.firstMatchOnly;
        results.push_back(std::move(result));
        if (progress && !last)
            progress(index, maps.size());
    });
    return results;
}

}  // namespace

void VisitSearchResults(const std::vector<MapEntry>& maps, const MapSearch& search, const SearchVisitor& visit,
                        const SearchPreparer& prepare)
{
    VisitIn(platform::kCurrentDir, maps, search, visit, prepare);
}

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

void VisitSearchResults(const OpenFolder& folder, const std::vector<MapEntry>& maps, const MapSearch& search,
                        const SearchVisitor& visit)
{
    VisitIn(folder.descriptor(), maps, search, visit);
}
#endif

}  // namespace maps
