// SPDX-License-Identifier: MIT
#include "maps/early_reads.h"
#include "maps/header_reader.h"
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/platform.h"
#include "maps/read_ahead.h"
#include "maps/reader_pool.h"
#include "maps/regular_file.h"
#include "maps/search_tests.h"
#include "maps/wildcard.h"
#include "maps/window_thread.h"

#include <algorithm>
#include <atomic>
#include <map>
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

// One look at each folder of the entries, however many maps it holds: the
// folder of the entries named without one at once, any other the first time
// a reader meets it. The names are not scanned before the readers start,
// which in a large folder would hold the first read back.
class FolderChecks {
public:
    explicit FolderChecks(platform::Dir dir) : dir_(dir), here_(dir, std::string()) {}

    const FolderCheck& For(const std::string& fileName)
    {
        const std::string_view folder = FolderOf(fileName);
        if (folder.empty())
            return here_;
        const std::lock_guard lock(mutex_);
        auto at = others_.find(folder);
        if (at == others_.end())
            at = others_.emplace(std::string(folder), std::make_unique<FolderCheck>(dir_, std::string(folder))).first;
        return *at->second;
    }

private:
    const platform::Dir dir_;
    const FolderCheck here_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<FolderCheck>, std::less<>> others_;
};

void VisitIn(platform::Dir dir, const std::vector<MapEntry>& maps, const MapSearch& search, const SearchVisitor& visit,
             const SearchPreparer& prepare = {})
{
    // A bad pattern is the user's to fix before a folder of maps is read for nothing.
    if (search.tests.name)
        CheckPattern(search.criteria.namePattern);

    FolderChecks folders(dir);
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
        const MapEntry& entry = maps[index];
        std::optional<SearchResult> early = earlyReads ? earlyReads->Take(entry) : std::nullopt;
        SearchResult result =
            early ? std::move(*early) : ReadListedEntry(entry, folders.For(entry.fileName), probing ? &probe : nullptr);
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
    detail::ExpectOffWindowThread();
    VisitIn(platform::kCurrentDir, maps, search, visit, prepare);
}

std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                     const SearchProgress& progress)
{
    detail::ExpectOffWindowThread();
    return SearchIn(platform::kCurrentDir, maps, search, progress);
}

std::vector<SearchResult> SearchMaps(const OpenFolder& folder, const std::vector<MapEntry>& maps,
                                     const MapSearch& search, const SearchProgress& progress)
{
    detail::ExpectOffWindowThread();
    return SearchIn(DirOf(folder), maps, search, progress);
}

void VisitSearchResults(const OpenFolder& folder, const std::vector<MapEntry>& maps, const MapSearch& search,
                        const SearchVisitor& visit)
{
    detail::ExpectOffWindowThread();
    VisitIn(DirOf(folder), maps, search, visit);
}

}  // namespace maps
