// SPDX-License-Identifier: MIT
#include "maps/case_order.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace maps {
namespace {

// The names in the order a listing gives them. A pause after each part, as
// a slow folder gives, lets the parts be merged before the last name comes.
std::vector<std::string> InListingOrder(const std::vector<std::string>& names, bool pauseEachPart = false)
{
    ListingOrder order;
    for (std::size_t i = 0; i < names.size(); ++i) {
        order.Add(names[i], EntryType::RegularFile);
        if (pauseEachPart && (i + 1) % ListingOrder::kPartNames == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(order.size(), names.size());
    std::vector<std::string> ordered;
    order.Visit([&](std::string_view name, EntryType) { ordered.emplace_back(name); });
    return ordered;
}

// A folder's names in listing order: letters ignore case and tie by their
// bytes (capitals first); '[' and '_' lie between the capitals and the small
// letters, and so come before every letter once capitals are folded; bytes
// beyond ASCII have no case and come after every ASCII byte; a name comes
// before its longer names; names alike in their first sixteen bytes go by the
// rest, and where they are alike folded, by their bytes wherever the case
// differs, before the sixteenth byte or after it.
const std::vector<std::string> kOrdered{
    "0.mpr",
    "[x].mpr",
    "_x.mpr",
    "A.MPS",
    "A.mps",
    "a.MPS",
    "a.mps",
    "a.mps2",
    "a_b.mpr",
    "aB.mpr",
    "ab.mpr",
    "ab[.mpr",
    "caf\xC3\x89.mpr",
    "caf\xC3\xA9.mpr",
    "Harbour Campaign",
    "Harbour Campaign 01.MPR",
    "Harbour Campaign 01.mpr",
    "harbour campaign 01.MPR",
    "harbour campaign 01.mpr",
    "HARBOUR CAMPAIGN 02.mpr",
    "Harbour-0001.mpr",
    "harbour-0001.mps",
    "HARBOUR-0002.mpr",
    "harbour-00021.mpr",
    "harbour-0003.mpr",
    "Zz.mpr",
    "\xC3\x89t\xC3\xA9.mpr",
    "\xFF\xFE.mpr",
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF.mpr",
};

TEST(ListingOrder, GivesTheListingOrderFromAnyOrder)
{
    std::mt19937 random(27);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> names = kOrdered;
        std::shuffle(names.begin(), names.end(), random);
        EXPECT_EQ(InListingOrder(names), kOrdered);
    }
}

// A list long enough to be sorted in parts on two threads and merged, in
// five parts, so that the merge has places with no part: each number's names
// in the order above (short names and longer ones), the numbers in turn,
// and the highest names last.
TEST(ListingOrder, GivesTheSameOrderToAListSortedInParts)
{
    std::vector<std::string> ordered;
    for (int number = 0; number < 9000; ++number) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%04x", number);
        for (const std::string& name : kOrdered)
            ordered.push_back(prefix + name);
    }
    // Keyed as high as a name can be, as a merge marks a part all taken.
    ordered.insert(ordered.end(), kOrdered.end() - 2, kOrdered.end());
    ASSERT_GT(ordered.size(), 4 * ListingOrder::kPartNames);
    ASSERT_LT(ordered.size(), 5 * ListingOrder::kPartNames);
    std::vector<std::string> names = ordered;
    std::shuffle(names.begin(), names.end(), std::mt19937(1252));
    EXPECT_TRUE(InListingOrder(names) == ordered);
    EXPECT_TRUE(InListingOrder(names, true) == ordered);
}

TEST(ListingOrder, KeepsEachNamesTypeAndHandlesEmptyAndSingleLists)
{
    ListingOrder order;
    order.Add("b.mpr", EntryType::Symlink);
    order.Add("C-with-a-longer-name.mpr", EntryType::Other);
    order.Add("a.mpr", EntryType::Unknown);
    std::vector<std::pair<std::string, EntryType>> taken;
    order.Visit([&](std::string_view name, EntryType type) { taken.emplace_back(name, type); });
    const std::vector<std::pair<std::string, EntryType>> expected{
        {"a.mpr", EntryType::Unknown}, {"b.mpr", EntryType::Symlink}, {"C-with-a-longer-name.mpr", EntryType::Other}};
    EXPECT_EQ(taken, expected);

    EXPECT_TRUE(InListingOrder({}).empty());
    EXPECT_EQ(InListingOrder({"x.mpr"}), std::vector<std::string>{"x.mpr"});
}

#ifdef __linux__
// This process's threads.
std::set<pid_t> Threads()
{
    std::set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        threads.insert(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    return threads;
}

// What the kernel tells of a thread of this process: whether it sleeps in
// a futex wait (a join, a condition variable), and how often it has been
// switched to. Read without allocating, so that the reader holds no lock
// the thread might wait for.
struct ThreadState {
    bool inFutexWait = false;
    long switches = -1;
};

std::string_view ReadTaskFile(pid_t thread, const char* file, char (&buffer)[1024])
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/%s", static_cast<int>(thread), file);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    return got > 0 ? std::string_view(buffer, static_cast<std::size_t>(got)) : std::string_view();
}

ThreadState StateOf(pid_t thread)
{
    ThreadState state;
    char buffer[1024];
    const std::string_view stat = ReadTaskFile(thread, "stat", buffer);
    // "tid (name) S ...": the name may hold anything but ends at the last ')'.
    const std::size_t close = stat.rfind(')');
    const bool sleeping = close != std::string_view::npos && stat.substr(close).starts_with(") S");
    const std::string_view call = ReadTaskFile(thread, "syscall", buffer);
    static const std::string futex = std::to_string(SYS_futex) + " ";
    state.inFutexWait = sleeping && call.starts_with(futex);
    const std::string_view status = ReadTaskFile(thread, "status", buffer);
    for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"})
        if (const std::size_t at = status.find(key); at != std::string_view::npos)
            state.switches += std::strtol(status.data() + at + std::strlen(key), nullptr, 10);
    return state;
}

// A listing that fails part way lets go of names already being sorted: the
// sorting thread is told to end, and joined. The test lets go on a thread of
// its own and waits until that thread is done, or until the wait could never
// end: that thread asleep in its join, and the sorting thread asleep in a
// futex wait twice over without having run between, waiting to be told to end.
TEST(ListingOrder, EndsItsSortingWhenLetGoUnvisited)
{
    const std::set<pid_t> before = Threads();
    struct LetGo {
        std::unique_ptr<ListingOrder> order = std::make_unique<ListingOrder>();
        std::atomic<pid_t> thread{0};
        std::atomic<bool> done{false};
    };
    // Shared with the thread that lets go, which a failure leaves hanging.
    const auto letGo = std::make_shared<LetGo>();
    for (std::size_t i = 0; i < 3 * ListingOrder::kPartNames; ++i)
        letGo->order->Add("map" + std::to_string(i) + ".mpr", EntryType::RegularFile);
    std::set<pid_t> started;
    for (const pid_t thread : Threads())
        if (!before.contains(thread))
            started.insert(thread);
    ASSERT_EQ(started.size(), 1u) << "one sorting thread";
    const pid_t sorter = *started.begin();

    std::thread lettingGo([letGo] {
        letGo->thread = static_cast<pid_t>(::gettid());
        letGo->order.reset();
        letGo->done = true;
    });
    long stuckAt = -1;  // the sorter's switches when both were last seen asleep
    while (!letGo->done) {
        const pid_t thread = letGo->thread;
        const ThreadState sorting = StateOf(sorter);
        const bool stuck = thread != 0 && sorting.inFutexWait && StateOf(thread).inFutexWait && !letGo->done;
        if (stuck && sorting.switches == stuckAt) {
            lettingGo.detach();
            FAIL() << "letting go of the listing waits for a sorting thread that waits to be told to end";
        }
        stuckAt = stuck ? sorting.switches : -1;
        std::this_thread::yield();
    }
    // Done: the listing's end has joined its sorting thread.
    lettingGo.join();
}
#else
// A listing that fails part way lets go of names already being sorted.
TEST(ListingOrder, EndsItsSortingWhenLetGoUnvisited)
{
    ListingOrder order;
    for (std::size_t i = 0; i < 3 * ListingOrder::kPartNames; ++i)
        order.Add("map" + std::to_string(i) + ".mpr", EntryType::RegularFile);
}
#endif

}  // namespace
}  // namespace maps

namespace maps {
namespace {

// Names equal under Unicode's simple case folding are one name; the folding
// is one value for one, so no name grows or merges with another of a
// different length, and bytes that are no UTF-8 are left as they are.
TEST(FoldedFileName, FoldsEveryScriptOneValueForOne)
{
    struct Same {
        const char* a;
        const char* b;
        bool same;
    };
    const Same cases[] = {
        {"Alpha.MPR", "alpha.mpr", true},
        {"ÉCOLE.mpr", "école.mpr", true},
        {"CAFÉ.mps", "café.mps", true},
        {"ΣΟΦΙΑ.mpr", "σοφια.mpr", true},
        {"ΣΟΦΙΑΣ.mpr", "σοφιας.mpr", true},  // the final sigma folds to the other one
        {"ДЖУНГЛИ.mpr", "джунгли.mpr", true},
        {"ẞ.mpr", "ß.mpr", true},
        {"ß.mpr", "ss.mpr", false},           // a full folding would take it for two letters
        {"İ.mpr", "i.mpr", false},            // Turkish, left to full or special folding
        {"Ǆ.mpr", "ǆ.mpr", true},
        {"caf\xC9.mpr", "caf\xE9.mpr", false},  // Latin-1 bytes: no letters
        {"日本.mpr", "日本.mpr", true},
    };
    for (const Same& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(FoldedFileName(c.a) == FoldedFileName(c.b), c.same);
    }
    EXPECT_EQ(FoldedFileName("caf\xC9\xFF.MPR"), "caf\xC9\xFF.mpr");
}

}  // namespace
}  // namespace maps
