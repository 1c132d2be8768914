// SPDX-License-Identifier: MIT
// Matching a map against search criteria, and searching a folder's maps.
#pragma once

#include "maps/folder.h"
#include "maps/headers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// --- Matching ------------------------------------------------------------------

struct SearchCriteria {
    std::string namePattern = "*";
    bool temperate = true;
    bool snow = true;
    bool interior = true;
    bool small = true;
    bool mediumTall = true;
    bool mediumWide = true;
    bool large = true;
    bool huge = true;
};

// The pattern a user typed (UTF-8) as the matcher reads map text. A character
// that Windows-1252 lacks matches no byte: as a literal it makes the pattern
// match no name, in a list it adds nothing. Throws MapError naming the pattern
// as typed, with positions in characters, when it is not valid.
std::string PatternFromUtf8(std::string_view typed);

// Map text lower-cased as the name test compares names.
std::string LowerCaseMapText(std::string_view text);

// Whole-text wildcard match: ? * # [list] [!list]. Throws MapError for an
// invalid pattern, whatever the text.
bool WildcardMatch(std::string_view text, std::string_view pattern);

// The name, terrain and size tests, in that order.
bool MatchesCriteria(const MapHeader& header, const SearchCriteria& criteria);

// --- Searching -----------------------------------------------------------------

// Which tests a search applies; a test that is off passes every map.
struct SearchTests { bool name = true; bool terrain = true; bool size = true; };

struct MapSearch {
    SearchCriteria criteria;     // the pattern and flags used by the tests that are on
    SearchTests tests;           // all on: the search window's search
    bool firstMatchOnly = false;
};

struct SearchResult {
    std::string fileName;
    std::optional<MapHeader> header;   // empty when the map could not be read
    std::string error;                 // why it could not be read (the MapError's message)
    bool matched = false;              // false for a map that could not be read
    // The file's length when it was opened; known also for a map whose header
    // could not be read, once the file itself could be opened.
    std::optional<std::uintmax_t> bytes;
    std::string prepared;  // what VisitSearchResults's preparer made of it
};

// Called after each map is read and tested, except the one that ends a first-match-only run.
using SearchProgress = std::function<void(std::size_t index, std::size_t count)>;

// Checks the pattern (when the name test is on) before any file is read: throws MapError.
// Reads and tests the maps, a few at once, and gives the results in listing
// order; with firstMatchOnly it stops after the first match in that order.
// One result per map read, in listing order.
std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                     const SearchProgress& progress = {});

// Called on the caller's thread with each result of a search, in listing
// order, as soon as it and the ones before it are read; the result may be
// moved from.
using SearchVisitor = std::function<void(SearchResult& result, std::size_t index)>;

// Called on a reader's thread with each result once it is read and tested,
// before it waits its turn: the work a caller does with every result (its
// line of output) is then shared among the readers instead of following
// them on one thread. It must not touch what the visitor uses; what it
// returns is handed over as the result's `prepared`.
using SearchPreparer = std::function<std::string(const SearchResult& result)>;

namespace detail {
class ParkedReaders;  // the core's own
}  // namespace detail

// Starts the readers of this thread's next search now, on a thread of their
// own, so that starting them, which costs as much as a listing on a busy
// machine, happens while the folder is listed and sorted rather than after.
// The next search on this thread uses them (as many as it wants) and
// waits for them all to end; those of no search end with this object.
class ReadersAhead {
public:
    ReadersAhead();
    // For a search of the next listing's maps as it lists them: the readers
    // also read the maps while the folder is listed, `mostEarlyReads` at
    // most (and no more than 16,384), and the search takes those results,
    // which it holds until their turn: a caller that knows its folder to be
    // far larger may ask for fewer, to hold less. The listing of the current
    // folder or of an OpenFolder, and a search through the same; a search of
    // other entries reads them itself.
    explicit ReadersAhead(const MapSearch& search, std::size_t mostEarlyReads = kMostEarlyReads);
    static constexpr std::size_t kMostEarlyReads = 16384;
    ~ReadersAhead();
    ReadersAhead(const ReadersAhead&) = delete;
    ReadersAhead& operator=(const ReadersAhead&) = delete;

private:
    friend class detail::ParkedReaders;
    ReadersAhead(const MapSearch* listedSearch, std::size_t mostEarlyReads);
    std::unique_ptr<detail::ParkedReaders> parked_;
};

// SearchMaps handing each result over instead of keeping them all, so that a
// folder of a million maps can be written out as it is read.
void VisitSearchResults(const std::vector<MapEntry>& maps, const MapSearch& search, const SearchVisitor& visit,
                        const SearchPreparer& prepare = {});

std::vector<SearchResult> SearchMaps(const OpenFolder& folder, const std::vector<MapEntry>& maps,
                                     const MapSearch& search, const SearchProgress& progress = {});
void VisitSearchResults(const OpenFolder& folder, const std::vector<MapEntry>& maps, const MapSearch& search,
                        const SearchVisitor& visit);

}  // namespace maps
