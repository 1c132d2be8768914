// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/reader_pool.h"
#include "maps/wildcard.h"
#include "error_of.h"
#include "support/links.h"
#include "support/map_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/inotify.h>
#endif
#include <utility>
#include <vector>

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::MapHeader;
using test_support::ScratchFolder;
namespace fs = std::filesystem;

// Five maps in listing order: three that pass the default search, one that
// cannot be read, and one whose terrain and size are both unknown.
class Folder {
public:
    // The order of these calls is the order a search must keep: desert.mpr stands before
    // charlie.mpr, so results sorted by name would not match. gone.mpr gets an entry but no file,
    // which makes its opening fail. The indexes in the cases below count from here, alpha.mpr 0 to
    // charlie.mpr 4.
    Folder()
    {
        Add("alpha.mpr", MapHeader({"Alpha Run", "SNOW", "64", "64"}));
        entries_.push_back({(folder_.path() / "gone.mpr").string(), EntryType::Unknown});
        Add("bravo.mps", MapHeader({"Bravo", "temperate", "96", "96"}));
        Add("desert.mpr", MapHeader({"Desert Sun", "DESERT", "80", "80"}));
        Add("charlie.mpr", MapHeader({"Charlie", "SNOW", "126", "126"}));
    }

    const fs::path& path() const { return folder_.path(); }
    const std::vector<MapEntry>& entries() const { return entries_; }

private:
    // The entry holds what Write returns for the new file, so the entries are of use only while
    // this object keeps its scratch folder.
    void Add(const std::string& name, const std::string& text)
    {
        entries_.push_back({folder_.Write(name, text), EntryType::RegularFile});
    }

    ScratchFolder folder_;
    std::vector<MapEntry> entries_;
};

// "name+" matched, "name-" read and not matched, "name!" could not be read.
std::vector<std::string> Outcomes(const std::vector<SearchResult>& results)
{
    std::vector<std::string> outcomes;
    for (const SearchResult& result : results) {
        // The missing header is asked about first; matched is false for such a map too and would
        // otherwise show it as "-".
        const char mark = !result.header ? '!' : result.matched ? '+' : '-';
        outcomes.push_back(fs::path(result.fileName).filename().string() + mark);
    }
    return outcomes;
}

// With no terrain and no size wanted, a map can match only if those tests are switched off, which
// shows whether a switch really works.
SearchCriteria NoFlags(std::string pattern)
{
    SearchCriteria criteria;
    criteria.namePattern = std::move(pattern);
    criteria.temperate = criteria.snow = criteria.interior = false;
    criteria.small = criteria.mediumTall = criteria.mediumWide = criteria.large = criteria.huge = false;
    return criteria;
}

// The tests are switched in the order name, terrain, size. Left at their defaults all three run,
// as the cases that pass no switches show.
MapSearch Search(SearchCriteria criteria, SearchTests tests = {}, bool firstMatchOnly = false)
{
    return {std::move(criteria), tests, firstMatchOnly};
}

SearchCriteria Pattern(std::string pattern)
{
    SearchCriteria criteria;
    criteria.namePattern = std::move(pattern);
    return criteria;
}

// Snow keeps its default, as do the sizes and the pattern, so bravo.mps is turned down for its
// terrain alone.
SearchCriteria OnlySnow()
{
    SearchCriteria criteria;
    criteria.temperate = criteria.interior = false;
    return criteria;
}

// One search over Folder's five maps. The outcomes end where the search stops, so their number
// also tells how many maps it gave results for.
struct SearchCase {
    const char* label;
    MapSearch search;
    std::vector<std::string> outcomes;
    std::vector<std::size_t> progressIndexes;  // each call's count is the listing's size
};

// GoogleTest finds this by the argument's namespace and prints the label where a failure would
// otherwise show the raw bytes of the struct.
void PrintTo(const SearchCase& value, std::ostream* out)
{
    *out << value.label;
}

class SearchMapsCases : public ::testing::TestWithParam<SearchCase> {};

// With one reader and with a pool of them: the same results and progress.
TEST_P(SearchMapsCases, ReadsInListingOrderAndReportsEachMap)
{
    const SearchCase& c = GetParam();
    const Folder folder;
    for (const std::size_t readers : {1, 4}) {
        SetReaderCount(readers);
        // A plain vector with no lock: the callback relies on SearchMaps making its calls one at a
        // time, also with four readers. Comparing the whole vector shows that they come in listing
        // order, whichever reader finishes first.
        std::vector<std::pair<std::size_t, std::size_t>> progress;
        const auto results = SearchMaps(folder.entries(), c.search, [&](std::size_t index, std::size_t count) {
            progress.emplace_back(index, count);
        });
        // Set back before the checks, so that the count of this round does not carry over into
        // later tests.
        SetReaderCount(0);

        EXPECT_EQ(Outcomes(results), c.outcomes) << readers << " readers";
        std::vector<std::pair<std::size_t, std::size_t>> expectedProgress;
        for (const std::size_t index : c.progressIndexes)
            expectedProgress.emplace_back(index, folder.entries().size());
        EXPECT_EQ(progress, expectedProgress) << readers << " readers";
    }
}

const std::vector<std::string> kDefaultOutcomes{"alpha.mpr+", "gone.mpr!", "bravo.mps+", "desert.mpr-",
                                                "charlie.mpr+"};
// An unreadable map keeps its "!" here, since it was never tested against the pattern.
const std::vector<std::string> kNoneMatch{"alpha.mpr-", "gone.mpr!", "bravo.mps-", "desert.mpr-", "charlie.mpr-"};
const std::vector<std::size_t> kEveryIndex{0, 1, 2, 3, 4};

// A search for the first match reports progress for the maps it passed over, not for the match.
// With "c*", indexes 0 to 3 are reported, the unreadable map at 1 among them, and charlie.mpr at 4
// ends the search unreported. Where alpha.mpr matches at once there is no progress at all. If
// nothing matches, the search reads to the end and reports all five, just as one for all matches
// does.
INSTANTIATE_TEST_SUITE_P(
    Runs, SearchMapsCases,
    ::testing::Values(
        SearchCase{"all matches, the unreadable map passed over", Search({}), kDefaultOutcomes, kEveryIndex},
        SearchCase{"first only stops at the first map, with no progress for it", Search({}, {}, true),
                   {"alpha.mpr+"}, {}},
        SearchCase{"first only reads on past the unreadable map", Search(Pattern("c*"), {}, true),
                   {"alpha.mpr-", "gone.mpr!", "bravo.mps-", "desert.mpr-", "charlie.mpr+"}, {0, 1, 2, 3}},
        SearchCase{"no match", Search(Pattern("zz*")), kNoneMatch, kEveryIndex},
        SearchCase{"first only with no match reads every map", Search(Pattern("zz*"), {}, true), kNoneMatch,
                   kEveryIndex},
        SearchCase{"the name ignores case", Search(Pattern("ALPHA ?UN")),
                   {"alpha.mpr+", "gone.mpr!", "bravo.mps-", "desert.mpr-", "charlie.mpr-"}, kEveryIndex},
        SearchCase{"one terrain wanted", Search(OnlySnow()),
                   {"alpha.mpr+", "gone.mpr!", "bravo.mps-", "desert.mpr-", "charlie.mpr+"}, kEveryIndex},
        SearchCase{"name test off passes a pattern nothing matches", Search(Pattern("zz*"), {false, true, true}),
                   kDefaultOutcomes, kEveryIndex},
        SearchCase{"name test off does not check the pattern", Search(Pattern("[a"), {false, true, true}),
                   kDefaultOutcomes, kEveryIndex},
        SearchCase{"terrain test off passes every terrain", Search([] {
                       // No terrain is wanted, so any match proves that test is off. The three
                       // maps that pass do so by these sizes, and desert.mpr stays out by its size
                       // alone.
                       SearchCriteria c = NoFlags("*");
                       c.small = c.large = c.huge = true;
                       return c;
                   }(), {true, false, true}),
                   kDefaultOutcomes, kEveryIndex},
        SearchCase{"size test off passes every size", Search([] {
                       // The reverse: no size is wanted, and desert.mpr now stays out by its
                       // terrain alone.
                       SearchCriteria c = NoFlags("*");
                       c.snow = c.temperate = true;
                       return c;
                   }(), {true, true, false}),
                   kDefaultOutcomes, kEveryIndex},
        SearchCase{"every test off matches every readable map, unknown terrain and size too",
                   Search(NoFlags("zz*"), {false, false, false}),
                   {"alpha.mpr+", "gone.mpr!", "bravo.mps+", "desert.mpr+", "charlie.mpr+"}, kEveryIndex}));

TEST(SearchMaps, GivesEachHeaderAndNamesTheUnreadableFile)
{
    const Folder folder;
    const auto results = SearchMaps(folder.entries(), {});
    ASSERT_EQ(results.size(), 5u);

    ASSERT_TRUE(results[0].header);
    EXPECT_EQ(results[0].header->name, "Alpha Run");
    EXPECT_EQ(results[0].header->theater, "SNOW");
    EXPECT_EQ(results[0].error, "");

    const SearchResult& gone = results[1];
    // A file that fails keeps its place and its name, so results and entries can be matched by
    // index.
    EXPECT_EQ(gone.fileName, folder.entries()[1].fileName);
    EXPECT_FALSE(gone.header);
    EXPECT_FALSE(gone.matched);
    EXPECT_EQ(gone.error, "Cannot read map \"" + gone.fileName + "\": No such file or directory.");
}

// The length as the reader found it on opening, also where the header then
// fails; none where the file could not be opened at all.
TEST(SearchMaps, GivesEachOpenedFilesLength)
{
    ScratchFolder folder;
    const std::string readable = MapHeader({"Alpha", "SNOW", "64", "64"});
    const std::vector<MapEntry> entries{
        {folder.Write("alpha.mpr", readable), EntryType::RegularFile},
        {folder.Write("headless.mpr", "no header here"), EntryType::RegularFile},
        {folder.Write("empty.mps", ""), EntryType::RegularFile},
        {(folder.path() / "gone.mpr").string(), EntryType::RegularFile},
    };
    std::vector<std::optional<std::uintmax_t>> bytes;
    for (const SearchResult& result : SearchMaps(entries, {}))
        bytes.push_back(result.bytes);
    // The text without a header is 14 bytes long. The empty file has a length, 0, which must stay
    // distinct from the missing file's absent one.
    const std::vector<std::optional<std::uintmax_t>> expected{readable.size(), 14u, 0u, std::nullopt};
    EXPECT_EQ(bytes, expected);
}

#ifndef _WIN32
// Reports whether any file in a folder was opened since the watch began.
// (Windows reports no opens to a watcher; there the test checks the rest.)
class OpenWatch {
public:
    // Non-blocking, because SawOpen also reads when nothing has happened and would otherwise wait
    // for an event.
    explicit OpenWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return watching_; }

    // Reading takes the waiting events out of the queue, so a later call speaks of newer opens.
    // With none waiting, read fails and gives -1, which counts as no open.
    bool SawOpen() const
    {
        alignas(inotify_event) char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
    bool watching_ = false;
};
#endif

TEST(SearchMaps, InvalidPatternFailsBeforeAnyMapIsRead)
{
    const Folder folder;
#ifndef _WIN32
    // Begun after Folder has written its maps, since opening them for writing would count as well.
    const OpenWatch watch(folder.path());
    // With no working watch SawOpen would be false whatever happened, and the check below would
    // prove nothing.
    ASSERT_TRUE(watch.watching());
#endif
    bool progressed = false;
    const auto markProgress = [&](std::size_t, std::size_t) { progressed = true; };

    for (const MapSearch& search : {Search(Pattern("[a")), Search(Pattern("[a"), {}, true)}) {
        EXPECT_EQ(ErrorOf([&] { SearchMaps(folder.entries(), search, markProgress); }),
                  ErrorOf([] { CheckPattern("[a"); }));
    }
    EXPECT_FALSE(progressed);
#ifndef _WIN32
    EXPECT_FALSE(watch.SawOpen());

    // The watch does see the maps being read by a search that runs.
    SearchMaps(folder.entries(), Search(Pattern("a*")));
    EXPECT_TRUE(watch.SawOpen());
#endif
}

TEST(ListFolder, GivesEachMapTheTypeOfItsEntry)
{
    ScratchFolder folder;
    folder.Write("file.mpr", "");
    fs::create_directory(folder.path() / "folder.mpr");
    // Filled in listing order, file, link, pipe, because the comparison is of whole vectors.
    // folder.mpr is made but never expected.
    std::vector<std::pair<std::string, EntryType>> expected{{"file.mpr", EntryType::RegularFile}};
    // The link leads to a regular file and must still be given as a link: the type is the entry's
    // own, not its target's.
    if (test_support::MakeSymlink(folder.path() / "file.mpr", folder.path() / "link.mpr"))
        expected.emplace_back("link.mpr", EntryType::Symlink);
#ifndef _WIN32
    // A folder on Windows holds no FIFO or device.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.mps").c_str(), 0600), 0);
    expected.emplace_back("pipe.mps", EntryType::Other);
#endif

    const FolderListing listing = ListFolder(folder.path().string());
    std::vector<std::pair<std::string, EntryType>> types;
    for (const MapEntry& entry : listing.maps)
        types.emplace_back(entry.fileName, entry.type);
    EXPECT_EQ(types, expected);
}

}  // namespace
}  // namespace maps
