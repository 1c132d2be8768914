// SPDX-License-Identifier: MIT
#include "maps/case_order.h"

#include "maps/text_case.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

namespace maps {

namespace {

using Record = ListingOrder::Record;
using Part = ListingOrder::Part;

constexpr std::size_t kKeyBytes = 16;
// A part closes once its store passes this, so that its offsets fit 32 bits.
constexpr std::size_t kMaxStore = std::size_t{1} << 30;

// What a part's place in the merge holds once the part is all taken: after every name.
constexpr std::uint8_t kSentinel = 0xFE;
constexpr Record kAfterAll{~std::uint64_t{0}, ~std::uint64_t{0}, 0, 0, kSentinel, 0};

bool IsStored(const Record& record)
{
    return record.size == ListingOrder::kStored;
}

std::string_view StoredName(const Record& record, const std::string& store)
{
    std::uint32_t size = 0;
    std::memcpy(&size, store.data() + record.stored, sizeof size);
    return std::string_view(store).substr(record.stored + sizeof size, size);
}

// The folded bytes past the sixteenth, after the name in the store.
std::string_view FoldedTail(const Record& record, const std::string& store)
{
    if (!IsStored(record))
        return {};
    const std::string_view name = StoredName(record, store);
    return std::string_view(name.data() + name.size(), name.size() - kKeyBytes);
}

unsigned char FoldedByte(const Record& record, std::size_t at)
{
    const std::uint64_t word = at < 8 ? record.high : record.low;
    return static_cast<unsigned char>(word >> (56 - 8 * (at % 8)));
}

// The name, from its record alone where it is short (`room` holds it then).
std::string_view NameOf(const Record& record, const std::string& store, char (&room)[kKeyBytes])
{
    if (IsStored(record))
        return StoredName(record, store);
    // All sixteen bytes made, without a branch, and as many kept as the name has.
    for (std::size_t at = 0; at < kKeyBytes; ++at) {
        const unsigned capital = record.capitals >> (kKeyBytes - 1 - at) & 1u;
        room[at] = static_cast<char>(FoldedByte(record, at) - capital * ('a' - 'A'));
    }
    const std::size_t size = std::min<std::size_t>(record.size, kKeyBytes);
    return std::string_view(room, size);
}

// The first sixteen folded bytes are equal. Folded, a short name is its key
// and a stored one its key and tail; names equal folded have one length, and
// first differ by their bytes where one has a capital and the other not,
// the capital first. Out of line, so that the comparison of the keys, which
// nearly always decides, stays small enough to inline into the sort and merge.
[[gnu::noinline]] bool LessPastTheKey(const Record& a, const std::string& aStore, const Record& b, const std::string& bStore)
{
    if (a.size == kSentinel || b.size == kSentinel)
        return b.size == kSentinel && a.size != kSentinel;
    if (IsStored(a) || IsStored(b)) {
        if (const int byTail = FoldedTail(a, aStore).compare(FoldedTail(b, bStore)); byTail != 0)
            return byTail < 0;
    }
    if (a.capitals != b.capitals)
        return a.capitals > b.capitals;
    return IsStored(a) && StoredName(a, aStore).substr(kKeyBytes) < StoredName(b, bStore).substr(kKeyBytes);
}

// Most comparisons of a large folder end at the keys, also where its names
// share a long prefix, without touching the names elsewhere in memory.
bool Less(const Record& a, const std::string& aStore, const Record& b, const std::string& bStore)
{
    // Without branches: in a merge which comes first is anybody's guess.
    if ((a.high ^ b.high) | (a.low ^ b.low))
        return (a.high < b.high) | ((a.high == b.high) & (a.low < b.low));
    return LessPastTheKey(a, aStore, b, bStore);
}

void Sort(Part& part)
{
    std::sort(part.records.begin(), part.records.end(),
              [&store = part.store](const Record& a, const Record& b) { return Less(a, store, b, store); });
}

using Take = std::function<void(std::string_view name, EntryType type)>;

// The sorted runs merged through a tree of losers, `put`(record, run) called
// for each record in order: each costs one comparison for each level of the
// tree. Empty runs are allowed.
template <typename Put>
void Merge(const std::vector<const Part*>& runs, Put put)
{
    std::size_t count = 0;
    for (const Part* run : runs)
        count += run->records.size();
    std::size_t leaves = 1;
    while (leaves < runs.size())
        leaves *= 2;
    static const std::string kNoStore;
    std::vector<const Record*> head(leaves, &kAfterAll);
    std::vector<const Record*> end(leaves, &kAfterAll);
    std::vector<const std::string*> store(leaves, &kNoStore);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]->records.empty()) {
            head[i] = runs[i]->records.data();
            end[i] = head[i] + runs[i]->records.size();
            store[i] = &runs[i]->store;
        }
    }
    const auto before = [&](std::size_t i, std::size_t j) { return Less(*head[i], *store[i], *head[j], *store[j]); };
    // loser[node] is the run whose next record lost at that node; the
    // leaves, leaves + i, are the runs themselves.
    std::vector<std::size_t> loser(leaves);
    std::vector<std::size_t> winner(2 * leaves);
    for (std::size_t i = 0; i < leaves; ++i)
        winner[leaves + i] = i;
    for (std::size_t node = leaves - 1; node >= 1; --node) {
        const std::size_t a = winner[2 * node];
        const std::size_t b = winner[2 * node + 1];
        const bool bFirst = before(b, a);
        winner[node] = bFirst ? b : a;
        loser[node] = bFirst ? a : b;
    }
    std::size_t first = winner[1];
    for (std::size_t taken = 0; taken < count; ++taken) {
        put(*head[first], first);
        if (++head[first] == end[first])
            head[first] = end[first] = &kAfterAll;
        // Without branches: which run comes next is anybody's guess.
        for (std::size_t node = (leaves + first) / 2; node >= 1; node /= 2) {
            const std::size_t other = loser[node];
            const bool otherFirst = before(other, first);
            loser[node] = otherFirst ? first : other;
            first = otherFirst ? other : first;
        }
    }
}

// Whether the runs' stores fit one store with 32-bit offsets.
bool FitOneStore(const std::vector<const Part*>& runs)
{
    std::size_t bytes = 0;
    for (const Part* run : runs)
        bytes += run->store.size();
    return bytes <= std::numeric_limits<std::uint32_t>::max();
}

// The runs as one sorted run; its store is theirs end to end. FitOneStore first.
Part MergedRun(const std::vector<const Part*>& runs)
{
    Part merged;
    std::size_t count = 0;
    std::vector<std::uint32_t> base;
    for (const Part* run : runs) {
        count += run->records.size();
        base.push_back(static_cast<std::uint32_t>(merged.store.size()));
        merged.store += run->store;
    }
    merged.records.reserve(count);
    Merge(runs, [&](const Record& record, std::size_t run) {
        merged.records.push_back(record);
        if (IsStored(record))
            merged.records.back().stored += base[run];
    });
    return merged;
}

}  // namespace

void ListingOrder::MergeIntoRun(const std::vector<Part*>& parts)
{
    std::vector<const Part*> runs{&merged_};
    runs.insert(runs.end(), parts.begin(), parts.end());
    if (!FitOneStore(runs))
        return;
    merged_ = MergedRun(runs);
    for (Part* part : parts)
        *part = Part{};
    mergedUpTo_ += parts.size();
}

ListingOrder::~ListingOrder()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        claimed_ = closed_.size();
    }
    changed_.notify_all();
    if (sorter_.joinable())
        sorter_.join();
}

void ListingOrder::Add(std::string_view name, EntryType type)
{
    if (open_.records.size() == kPartNames || open_.store.size() > kMaxStore)
        ClosePart();
    Record record{0, 0, 0, 0, 0, static_cast<std::uint8_t>(type)};
    const std::size_t head = std::min(name.size(), kKeyBytes);
    for (std::size_t at = 0; at < head; ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        const std::uint64_t folded = static_cast<unsigned char>(FoldAscii(static_cast<char>(byte)));
        (at < 8 ? record.high : record.low) |= folded << (56 - 8 * (at % 8));
        if (folded != byte)
            record.capitals = static_cast<std::uint16_t>(record.capitals | 1u << (kKeyBytes - 1 - at));
    }
    if (name.size() > kKeyBytes) {
        record.size = kStored;
        record.stored = static_cast<std::uint32_t>(open_.store.size());
        const auto size = static_cast<std::uint32_t>(name.size());
        open_.store.append(reinterpret_cast<const char*>(&size), sizeof size);
        open_.store += name;
        for (const char byte : name.substr(kKeyBytes))
            open_.store += FoldAscii(byte);
    } else {
        record.size = static_cast<std::uint8_t>(name.size());
    }
    open_.records.push_back(record);
    ++count_;
}

void ListingOrder::ClosePart()
{
    {
        const std::lock_guard lock(mutex_);
        closed_.push_back(std::move(open_));
    }
    open_ = Part{};
    open_.records.reserve(kPartNames);
    if (!sorter_.joinable() && !noSorter_) {
        try {
            sorter_ = std::thread([this] { SortParts(); });
        } catch (const std::system_error&) {
            noSorter_ = true;
        }
    }
    changed_.notify_all();
}

std::size_t ListingOrder::SortNextPart()
{
    std::size_t index = 0;
    Part* part = nullptr;
    {
        const std::lock_guard lock(mutex_);
        if (claimed_ == closed_.size())
            return kNoPart;
        index = claimed_++;
        part = &closed_[index];
    }
    Sort(*part);
    {
        const std::lock_guard lock(mutex_);
        ++sorted_;
    }
    changed_.notify_all();
    return index;
}

void ListingOrder::SortParts()
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return finished_ || claimed_ < closed_.size(); });
            if (claimed_ == closed_.size())
                return;
        }
        const std::size_t sorted = SortNextPart();
        if (sorted == kNoPart)
            continue;
        // Until the folder is read, this thread alone sorts, in order, so
        // every part up to this one is sorted. The parts sorted since the
        // last merge join the merged run once they are a sixteenth of it:
        // what is left to merge at the end is then this run and a part or
        // two, however large the folder, and the merges cost a few passes
        // over the names, not one a part.
        std::vector<Part*> waiting;
        std::size_t waitingNames = 0;
        {
            // Parts stay in place as more come, but the deque's index of
            // them does not: it is read under the lock.
            const std::lock_guard lock(mutex_);
            if (finished_)
                continue;
            for (std::size_t i = mergedUpTo_; i <= sorted; ++i) {
                waiting.push_back(&closed_[i]);
                waitingNames += closed_[i].records.size();
            }
        }
        // Short of memory, the parts stay apart: the last merge takes them as they are.
        if (16 * waitingNames >= merged_.records.size()) {
            try {
                MergeIntoRun(waiting);
            } catch (const std::bad_alloc&) {
            }
        }
    }
}

void ListingOrder::Visit(const Take& take)
{
    {
        const std::lock_guard lock(mutex_);
        if (!open_.records.empty())
            closed_.push_back(std::move(open_));
        finished_ = true;
    }
    open_ = Part{};
    changed_.notify_all();
    // What the sorting thread has not taken yet, this thread sorts beside it.
    while (SortNextPart() != kNoPart) {
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return sorted_ == closed_.size(); });
    }
    if (sorter_.joinable())
        sorter_.join();
    // The parts not merged yet, a part or two, are merged first, so that the
    // last merge, of every name, has two runs and so one comparison a name.
    std::vector<const Part*> rest;
    for (std::size_t i = mergedUpTo_; i < closed_.size(); ++i)
        rest.push_back(&closed_[i]);
    Part restMerged;
    if (rest.size() > 1 && FitOneStore(rest)) {
        restMerged = MergedRun(rest);
        rest = {&restMerged};
    }
    std::vector<const Part*> runs{&merged_};
    runs.insert(runs.end(), rest.begin(), rest.end());
    Merge(runs, [&](const Record& record, std::size_t run) {
        char room[kKeyBytes];
        take(NameOf(record, runs[run]->store, room), static_cast<EntryType>(record.type));
    });
    closed_ = {};
    merged_ = Part{};
    count_ = 0;
}

}  // namespace maps
