// SPDX-License-Identifier: MIT
// A search read by a pool of readers gives what one reader gives: the same
// results in the same order, the same first match, and no descriptor left.
#include "maps/cache_hints.h"
#include "maps/maps.h"
#include "maps/read_ahead.h"
#include "maps/reader_pool.h"
#include "described.h"
#include "support/map_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace maps {
namespace {

using testing::Described;
using testing::Numbered;
using test_support::ScratchFolder;
namespace fs = std::filesystem;

// A map that every default search matches.
std::string MapText(const std::string& name)
{
    return test_support::MapHeader({name, "SNOW"});
}

class ParallelSearchTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetReaderCount(0);
        SetCacheQuestion({});
        SetReadAheadMode(ReadAheadMode::WhenCold);
    }

    void AddMap(const std::string& name, EntryType type = EntryType::RegularFile)
    {
        entries_.push_back({folder_.Write(name, MapText(name)), type});
    }
    void AddEntry(const std::string& name, EntryType type)
    {
        entries_.push_back({(folder_.path() / name).string(), type});
    }

    // Every kind of entry a search meets, repeated so that the pool's
    // readers overtake one another: maps, a broken one, a missing one, a FIFO
    // and links to it and to a map, a dangling link, a map no one may read.
    void AddTable(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            const std::string n = std::to_string(round);
            AddMap("alpha" + n + ".mpr");
            entries_.push_back({folder_.Write("broken" + n + ".mpr", "[Basic]\r\nName=Broken\r\n"),
                                EntryType::RegularFile});
            AddEntry("gone" + n + ".mps", EntryType::RegularFile);
            const fs::path fifo = folder_.path() / ("pipe" + n + ".mpr");
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            AddEntry(fifo.filename().string(), EntryType::Other);
            fs::create_symlink(fifo, folder_.path() / ("to-pipe" + n + ".mps"));
            AddEntry("to-pipe" + n + ".mps", EntryType::Symlink);
            AddMap("bravo" + n + ".mpr");
            fs::create_symlink(folder_.path() / ("bravo" + n + ".mpr"), folder_.path() / ("to-bravo" + n + ".mpr"));
            AddEntry("to-bravo" + n + ".mpr", EntryType::Symlink);
            fs::create_symlink(folder_.path() / "nowhere", folder_.path() / ("dangling" + n + ".mpr"));
            AddEntry("dangling" + n + ".mpr", EntryType::Unknown);
            AddMap("locked" + n + ".mps");
            fs::permissions(entries_.back().fileName, fs::perms::none);
            AddMap("delta" + n + ".mpr", EntryType::Unknown);
        }
    }

    ScratchFolder folder_;
    std::vector<MapEntry> entries_;
};

TEST_F(ParallelSearchTest, GivesWhatOneReaderGivesWarmAndCold)
{
    AddTable(6);
    MapSearch firstDelta3;
    firstDelta3.criteria.namePattern = "delta3*";
    firstDelta3.firstMatchOnly = true;
    MapSearch noMatch;
    noMatch.criteria.namePattern = "zz*";
    noMatch.firstMatchOnly = true;
    for (const MapSearch& search : {MapSearch{}, firstDelta3, noMatch}) {
        SetReaderCount(1);
        SetReadAheadMode(ReadAheadMode::Off);
        const auto alone = Described(SearchMaps(entries_, search));
        for (const CacheAnswer answer : {CacheAnswer::Cached, CacheAnswer::Cold})
            for (const ReadAheadMode mode : {ReadAheadMode::WhenCold, ReadAheadMode::Always})
                for (const std::size_t readers : {1, 4, 16}) {
                    SetCacheQuestion([answer](const std::string&) { return answer; });
                    SetReadAheadMode(mode, 3);
                    SetReaderCount(readers);
                    EXPECT_EQ(Described(SearchMaps(entries_, search)), alone)
                        << readers << " readers, cold " << (answer == CacheAnswer::Cold) << ", mode "
                        << static_cast<int>(mode) << ", pattern " << search.criteria.namePattern;
                }
    }
}

TEST_F(ParallelSearchTest, FirstMatchOnlyEndsAtTheFirstMatchInListingOrder)
{
    for (int i = 0; i < 300; ++i)
        AddMap(Numbered(i == 170 || i == 171 || i > 250 ? "hit" : "miss", i));
    MapSearch search;
    search.criteria.namePattern = "hit*";
    search.firstMatchOnly = true;
    SetReaderCount(16);
    for (int run = 0; run < 20; ++run) {
        std::vector<std::size_t> progress;
        const std::vector<SearchResult> results =
            SearchMaps(entries_, search, [&](std::size_t index, std::size_t) { progress.push_back(index); });
        ASSERT_EQ(results.size(), 171u);
        EXPECT_TRUE(results.back().matched);
        EXPECT_EQ(fs::path(results.back().fileName).filename(), "hit170.mpr");
        for (std::size_t i = 0; i + 1 < results.size(); ++i)
            EXPECT_FALSE(results[i].matched) << i;
        ASSERT_EQ(progress.size(), 170u);
        for (std::size_t i = 0; i < progress.size(); ++i)
            EXPECT_EQ(progress[i], i);
    }
}

std::size_t EntryCount(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

std::size_t OpenDescriptors()
{
    return EntryCount("/proc/self/fd");
}

// The threads of this process once those that have ended are gone: a joined
// thread may still be listed for a moment as the kernel finishes its exit.
std::size_t Threads(std::size_t expected)
{
    std::size_t count = EntryCount("/proc/self/task");
    for (int wait = 0; wait < 200 && count > expected; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        count = EntryCount("/proc/self/task");
    }
    return count;
}

TEST_F(ParallelSearchTest, LeavesNoDescriptorOpen)
{
    AddTable(30);
    SetReaderCount(16);
    SetCacheQuestion([](const std::string&) { return CacheAnswer::Cold; });
    MapSearch firstBravo;
    firstBravo.criteria.namePattern = "bravo20*";
    firstBravo.firstMatchOnly = true;
    const std::size_t before = OpenDescriptors();
    for (const ReadAheadMode mode : {ReadAheadMode::WhenCold, ReadAheadMode::Always})
        for (const MapSearch& search : {MapSearch{}, firstBravo}) {
            SetReadAheadMode(mode);
            SearchMaps(entries_, search);
            EXPECT_EQ(OpenDescriptors(), before) << "mode " << static_cast<int>(mode);
        }
}

// Readers started before the folder is listed give the next search what
// its own readers give, whatever its size and however it ends, and none of
// them is left once the search or the object has ended; no FIFO is opened
// (a FIFO opened for reading would hang the search).
TEST_F(ParallelSearchTest, ReadersStartedAheadGiveWhatTheSearchsOwnGive)
{
    AddTable(6);
    MapSearch firstBravo2;
    firstBravo2.criteria.namePattern = "bravo2*";
    firstBravo2.firstMatchOnly = true;
    const std::size_t threads = EntryCount("/proc/self/task");
    const std::size_t descriptors = OpenDescriptors();
    for (const MapSearch& search : {MapSearch{}, firstBravo2})
        for (const std::size_t readers : {1, 3, 16}) {
            SetReaderCount(readers);
            const auto own = Described(SearchMaps(entries_, search));
            {
                const ReadersAhead ahead;
                EXPECT_EQ(Described(SearchMaps(entries_, search)), own) << readers << " readers";
                // A search on one thread leaves them parked to the object's end.
                if (readers > 1) {
                    EXPECT_EQ(Threads(threads), threads) << readers << " readers";
                }
                // A second search on the same thread starts its own.
                EXPECT_EQ(Described(SearchMaps(entries_, search)), own) << readers << " readers";
            }
            EXPECT_EQ(Threads(threads), threads);
            EXPECT_EQ(OpenDescriptors(), descriptors);
        }
    {
        // None of them is left when no search takes them.
        const ReadersAhead unused;
    }
    EXPECT_EQ(Threads(threads), threads);
}

// Readers that read the maps while their folder is listed give the search of
// that listing what its own readers give, however many they read then and
// however it ends, also when the caller left some of the listing's entries
// out before the search; none of them is left afterwards, and no FIFO is
// opened (it would hang the search).
TEST_F(ParallelSearchTest, ReadsWhileListingGiveWhatTheSearchsOwnGive)
{
    AddTable(30);  // a few hundred names, so that the listing wakes the readers several times
    const OpenFolder folder = OpenFolder::Absolute(folder_.path().string(), "maps");
    MapSearch firstBravo20;
    firstBravo20.criteria.namePattern = "bravo20*";
    firstBravo20.firstMatchOnly = true;
    MapSearch noMatch;
    noMatch.criteria.namePattern = "zz*";
    const auto everyOther = [](std::vector<MapEntry> listing) {
        for (std::size_t i = 0; i < listing.size() / 2; ++i)
            listing.erase(listing.begin() + static_cast<std::ptrdiff_t>(i));
        return listing;
    };
    const std::size_t threads = EntryCount("/proc/self/task");
    const std::size_t descriptors = OpenDescriptors();
    for (const MapSearch& search : {MapSearch{}, firstBravo20, noMatch})
        for (const std::size_t readers : {1, 3, 16}) {
            SetReaderCount(readers);
            const std::vector<MapEntry> listed = ListFolder(folder, "maps").maps;
            const auto own = Described(SearchMaps(folder, listed, search));
            const auto ownOfSome = Described(SearchMaps(folder, everyOther(listed), search));
            {
                const ReadersAhead ahead(search);
                const std::vector<MapEntry> listing = ListFolder(folder, "maps").maps;
                EXPECT_EQ(Described(SearchMaps(folder, listing, search)), own) << readers << " readers";
            }
            for (const std::size_t early : {std::size_t{1}, std::size_t{7}, std::size_t{0}}) {
                // Fewer reads while listing, as a large folder asks for, or none.
                const ReadersAhead ahead(search, early);
                const std::vector<MapEntry> listing = ListFolder(folder, "maps").maps;
                EXPECT_EQ(Described(SearchMaps(folder, listing, search)), own)
                    << readers << " readers, " << early << " read while listing";
            }
            {
                const ReadersAhead ahead(search);
                const std::vector<MapEntry> some = everyOther(ListFolder(folder, "maps").maps);
                EXPECT_EQ(Described(SearchMaps(folder, some, search)), ownOfSome) << readers << " readers";
            }
            {
                // Listed, read, and never searched.
                const ReadersAhead ahead(search);
                ListFolder(folder, "maps");
            }
            EXPECT_EQ(Threads(threads), threads);
            EXPECT_EQ(OpenDescriptors(), descriptors);
        }
}

// What the preparer makes of a result on its reader's thread comes with that
// result, in listing order, and the results are those of a search without it.
TEST_F(ParallelSearchTest, APreparersTextComesWithItsResult)
{
    AddTable(6);
    const auto madeOf = [](const SearchResult& result) {
        return result.fileName + (result.matched ? " matched " : " unread ") + result.error;
    };
    SetReaderCount(1);
    const auto alone = Described(SearchMaps(entries_, {}));
    for (const std::size_t readers : {1, 16}) {
        SetReaderCount(readers);
        std::vector<SearchResult> results;
        VisitSearchResults(
            entries_, {},
            [&](SearchResult& result, std::size_t index) {
                EXPECT_EQ(index, results.size());
                EXPECT_EQ(result.prepared, madeOf(result)) << index;
                result.prepared.clear();
                results.push_back(std::move(result));
            },
            madeOf);
        EXPECT_EQ(Described(results), alone) << readers << " readers";
    }
}

// A visitor that throws ends the search there, with every reader stopped.
TEST_F(ParallelSearchTest, AVisitorsFailureEndsTheSearch)
{
    for (int i = 0; i < 200; ++i)
        AddMap(Numbered("m", i));
    SetReaderCount(8);
    const std::size_t before = OpenDescriptors();
    std::size_t visited = 0;
    EXPECT_THROW(VisitSearchResults(entries_, {},
                                    [&](SearchResult&, std::size_t index) {
                                        ++visited;
                                        if (index == 50)
                                            throw std::runtime_error("stop");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(visited, 51u);
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace maps
