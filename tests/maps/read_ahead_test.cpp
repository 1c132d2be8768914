// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/cache_hints.h"
#include "maps/read_ahead.h"
#include "maps/reader_pool.h"
#include "described.h"
#include "support/map_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <signal.h>
#include <string>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace maps {
namespace {

using test_support::ScratchFolder;
namespace fs = std::filesystem;

// A map that every default search matches.
std::string MapText(const std::string& name)
{
    return test_support::MapHeader({name, "SNOW"});
}

// How often each file of a folder was opened, and which are open still.
class OpenLog {
public:
    explicit OpenLog(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE) >= 0;
    }
    ~OpenLog()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenLog(const OpenLog&) = delete;
    OpenLog& operator=(const OpenLog&) = delete;

    bool watching() const { return watching_; }

    // The opens since the last call, by file name.
    std::map<std::string, int> Take()
    {
        std::map<std::string, int> opens;
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = ::read(fd_, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && (event->mask & IN_OPEN)) {
                    ++opens[event->name];
                    ++open_[event->name];
                }
                if (event->len > 0 && (event->mask & IN_CLOSE) && --open_[event->name] == 0)
                    open_.erase(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

    // The files opened since the log began and not closed as often, as far
    // as Take has read.
    std::set<std::string> OpenStill() const
    {
        std::set<std::string> names;
        for (const auto& [name, count] : open_)
            names.insert(name);
        return names;
    }

private:
    int fd_;
    bool watching_ = false;
    std::map<std::string, int> open_;
};

// A program waiting to write into a FIFO: its open returns, and it would go
// on to write, as soon as anyone opens the FIFO for reading.
class WaitingWriter {
public:
    explicit WaitingWriter(const fs::path& fifo)
        : fifo_(fifo), thread_([this] {
              const int fd = ::open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
              noticed_ = true;
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~WaitingWriter()
    {
        // A reader held open until the writer is done lets it finish whenever it gets to its open.
        const int reader = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (reader >= 0)
            ::close(reader);
    }
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    bool Noticed() const { return noticed_; }

private:
    fs::path fifo_;
    std::atomic<bool> noticed_{false};
    std::thread thread_;
};

// Another program's lease on a file, as a file server holds one for its
// clients' caches: an open from elsewhere waits until the holder lets go,
// which it does when told. An open that must not wait fails at once.
class HeldLease {
public:
    explicit HeldLease(const std::string& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        held_ = fd_;
        struct sigaction letGo {};
        letGo.sa_handler = [](int) { ::fcntl(held_, F_SETLEASE, F_UNLCK); };
        // An open waiting for the lease goes on once it is let go.
        letGo.sa_flags = SA_RESTART;
        ::sigaction(SIGIO, &letGo, &previous_);
        holding_ = fd_ >= 0 && ::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0;
    }
    ~HeldLease()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::sigaction(SIGIO, &previous_, nullptr);
        held_ = -1;
    }
    HeldLease(const HeldLease&) = delete;
    HeldLease& operator=(const HeldLease&) = delete;

    bool holding() const { return holding_; }

private:
    static inline int held_ = -1;
    int fd_;
    bool holding_ = false;
    struct sigaction previous_ {};
};

class ReadAheadTest : public ::testing::Test {
protected:
    // The hints' order is the reads' order with one reader.
    void SetUp() override { SetReaderCount(1); }
    void TearDown() override
    {
        SetReadAheadMode(ReadAheadMode::WhenCold);
        SetCacheQuestion({});
        SetReaderCount(0);
    }

    // The maps named cold are, to the read-ahead, read from the disk; the others are cached.
    void MakeCold(const std::set<std::string>& cold)
    {
        SetCacheQuestion([cold](const std::string& fileName) {
            return cold.count(fs::path(fileName).filename().string()) ? CacheAnswer::Cold : CacheAnswer::Cached;
        });
    }

    std::string AddMap(const std::string& name)
    {
        const std::string path = folder_.Write(name, MapText(name));
        entries_.push_back({path, EntryType::RegularFile});
        return path;
    }

    ScratchFolder folder_;
    std::vector<MapEntry> entries_;
};

TEST_F(ReadAheadTest, HintsOpenNothingButRegularFiles)
{
    AddMap("alpha.mpr");
    const fs::path fifo = folder_.path() / "pipe.mpr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    entries_.push_back({fifo.string(), EntryType::Other});
    fs::create_symlink(fifo, folder_.path() / "link.mps");
    entries_.push_back({(folder_.path() / "link.mps").string(), EntryType::Symlink});
    AddMap("bravo.mpr");
    entries_.push_back({(folder_.path() / "gone.mpr").string(), EntryType::RegularFile});
    // Listed as maps, and replaced since by a link to a file elsewhere, or
    // put under another program's lease.
    folder_.Write("elsewhere.txt", MapText("elsewhere"));
    fs::create_symlink(folder_.path() / "elsewhere.txt", folder_.path() / "swapped.mpr");
    entries_.push_back({(folder_.path() / "swapped.mpr").string(), EntryType::RegularFile});
    const HeldLease lease(AddMap("leased.mps"));
    ASSERT_TRUE(lease.holding());
    AddMap("charlie.mps");

    const WaitingWriter writer(fifo);
    OpenLog log(folder_.path());
    ASSERT_TRUE(log.watching());
    SetReadAheadMode(ReadAheadMode::Always);
    {
        ReadAhead readAhead(entries_);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            readAhead.BeforeReading(i);
    }

    // The maps after the first got their hints and were closed again; the
    // FIFO, the links and the leased map were never opened, nor waited for.
    const std::map<std::string, int> expected{{"bravo.mpr", 1}, {"charlie.mps", 1}};
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(log.OpenStill(), std::set<std::string>{});
    EXPECT_FALSE(writer.Noticed());
}

using testing::Described;
using testing::Numbered;

TEST_F(ReadAheadTest, SearchHintsTheMapsAheadOnlyOnceItsReadsTurnOutCold)
{
    for (const char* name : {"m0.mpr", "m1.mpr", "m2.mpr", "m3.mps", "m4.mpr", "m5.mpr"})
        AddMap(name);
    OpenLog log(folder_.path());
    ASSERT_TRUE(log.watching());

    MakeCold({});
    const auto warm = Described(SearchMaps(entries_, {}));
    const std::map<std::string, int> once{{"m0.mpr", 1}, {"m1.mpr", 1}, {"m2.mpr", 1},
                                          {"m3.mps", 1}, {"m4.mpr", 1}, {"m5.mpr", 1}};
    EXPECT_EQ(log.Take(), once);

    MakeCold({"m0.mpr", "m1.mpr", "m2.mpr", "m3.mps", "m4.mpr", "m5.mpr"});
    EXPECT_EQ(Described(SearchMaps(entries_, {})), warm);
    // The first read is found cold; the second is read at once; from there
    // on each map was hinted before its read.
    const std::map<std::string, int> hinted{{"m0.mpr", 1}, {"m1.mpr", 1}, {"m2.mpr", 2},
                                            {"m3.mps", 2}, {"m4.mpr", 2}, {"m5.mpr", 2}};
    EXPECT_EQ(log.Take(), hinted);
}

// A warm search must not pay for hints: once a probe finds the maps ahead
// cached, the hints stop until a read turns out cold again.
TEST_F(ReadAheadTest, SearchStopsHintingWhereTheMapsAheadAreCached)
{
    for (int i = 0; i < 10; ++i)
        AddMap(Numbered("m", i));
    SetReadAheadMode(ReadAheadMode::WhenCold, 4);
    MakeCold({"m0.mpr", "m7.mpr"});
    OpenLog log(folder_.path());
    ASSERT_TRUE(log.watching());

    SearchMaps(entries_, {});
    // Each cold read starts the hints; the first hint's probe (m2, then m9)
    // finds its map cached and ends them.
    std::map<std::string, int> expected;
    for (int i = 0; i < 10; ++i)
        expected[Numbered("m", i)] = i == 2 || i == 9 ? 2 : 1;
    EXPECT_EQ(log.Take(), expected);
}

// Whether the file's first page is read into the page cache. mincore, unlike
// a read, looks without bringing the page back.
bool FirstPageResident(int fd)
{
    void* map = ::mmap(nullptr, 1, PROT_READ, MAP_SHARED, fd, 0);
    unsigned char resident = 0;
    const bool read = map != MAP_FAILED && ::mincore(map, 1, &resident) == 0 && (resident & 1);
    if (map != MAP_FAILED)
        ::munmap(map, 1);
    return read;
}

// Writes the file's pages out and asks the kernel to drop them; false where
// the file system keeps them anyway (tmpfs does).
bool DropFromPageCache(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::fsync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    const bool dropped = !FirstPageResident(fd);
    ::close(fd);
    return dropped;
}

// Whether the file's first page is in the page cache (1) or not (0), read or
// still being read (cachestat, Linux 6.5); empty where the kernel cannot tell.
std::optional<std::uint64_t> FirstPageInCache(int fd)
{
    struct {
        std::uint64_t offset = 0;
        std::uint64_t length = 1;
    } range;
    struct {
        std::uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
    } stat{};
    constexpr long kCachestat = 451;
    if (::syscall(kCachestat, fd, &range, &stat, 0) != 0)
        return std::nullopt;
    return stat.cached;
}

// Whether the kernel has been asked to read the first page: waits while the
// page is in the cache but not read yet, a read under way, and ends when it
// is read (true) or not in the cache at all (false), so it never waits for a
// read that no one asked for.
bool FirstPageComesIn(int fd)
{
    for (;;) {
        if (FirstPageResident(fd))
            return true;
        if (FirstPageInCache(fd).value_or(0) == 0)
            return false;
        std::this_thread::yield();
    }
}

// A hint is a read the kernel starts: the map's first block comes into the
// cache without anyone reading it.
TEST_F(ReadAheadTest, AHintHasTheKernelReadTheFirstBlock)
{
    const std::string map = AddMap("cold.mpr");
    if (!DropFromPageCache(map))
        GTEST_SKIP() << "the temporary folder's file system keeps files in memory";
    const int fd = ::open(map.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    if (!FirstPageInCache(fd)) {
        ::close(fd);
        GTEST_SKIP() << "this kernel cannot tell what the page cache holds (no cachestat)";
    }
    EXPECT_EQ(HintFirstBlock(platform::kCurrentDir, map, false), Hint::Sent);
    EXPECT_TRUE(FirstPageComesIn(fd)) << "the hint opened and closed the map without asking the kernel to read it";
    ::close(fd);
}

// Whether the kernel refuses a cache-only read of a file dropped from the
// cache, as it must for the search to notice a cold read.
bool TellsColdReads(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char byte;
    iovec part{&byte, 1};
    const bool refused = ::preadv2(fd, &part, 1, 0, RWF_NOWAIT) < 0 && errno == EAGAIN;
    ::close(fd);
    return refused;
}

// The kernel's own answers, whatever another process does to the cache
// meanwhile: the results stay, and no map is opened more than for its hint
// and its read.
TEST_F(ReadAheadTest, SearchOnTheRealCacheGivesTheSameResultsWhateverItHolds)
{
    for (int i = 0; i < 40; ++i)
        AddMap(Numbered("m", i));
    const std::string probed = folder_.Write("probed.txt", MapText("probed"));
    const auto warm = Described(SearchMaps(entries_, {}));
    const auto dropAll = [&] {
        for (const MapEntry& entry : entries_)
            if (!DropFromPageCache(entry.fileName))
                return false;
        return true;
    };
    if (!dropAll())
        GTEST_SKIP() << "the temporary folder's file system keeps files in memory";
    if (!DropFromPageCache(probed) || !TellsColdReads(probed))
        GTEST_SKIP() << "the temporary folder's file system does not tell cold reads";
    OpenLog log(folder_.path());
    ASSERT_TRUE(log.watching());

    // One reader: from the first read that turns out cold on, the hints
    // reach every map before its read. On a busy machine the kernel's own
    // read, which a cache-only read starts, can be back before that read
    // looks, so the first cold read may come a few maps late; the search is
    // tried again only when no read turned out cold at all.
    std::map<std::string, int> opens;
    const auto hinted = [&] {
        return std::any_of(opens.begin(), opens.end(), [](const auto& open) { return open.second == 2; });
    };
    for (int attempt = 0; attempt < 3 && !hinted(); ++attempt) {
        ASSERT_TRUE(attempt == 0 || dropAll());
        log.Take();  // the drop's own opens
        EXPECT_EQ(Described(SearchMaps(entries_, {})), warm);
        opens = log.Take();
    }
    ASSERT_TRUE(hinted()) << "no read turned out cold";
    EXPECT_EQ(opens.size(), entries_.size());
    std::string order;
    for (int i = 0; i < 40; ++i)
        order += std::to_string(opens[Numbered("m", i)]);
    // m0 and m1 are read unhinted at least: the read after the cold one starts at once.
    EXPECT_EQ(order.find_first_not_of('1'), order.find('2')) << order;
    EXPECT_GE(order.find('2'), 2u) << order;
    EXPECT_EQ(order.find_first_not_of('2', order.find('2')), std::string::npos) << order;

    // The pool's readers read on while one of them sends the hints, so a
    // map may be read before its hint comes, or without one.
    SetReaderCount(0);
    ASSERT_TRUE(dropAll());
    log.Take();  // the drop's own opens
    EXPECT_EQ(Described(SearchMaps(entries_, {})), warm);
    const std::map<std::string, int> pooled = log.Take();
    EXPECT_EQ(pooled.size(), entries_.size());
    for (const auto& [name, count] : pooled) {
        EXPECT_GE(count, 1) << name;
        EXPECT_LE(count, 2) << name;
    }
}

}  // namespace
}  // namespace maps
