// SPDX-License-Identifier: MIT
#include "maps/early_reads.h"

#include "maps/header_reader.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace maps {

namespace {

// A slot goes from kPending to kReading to kRead to kLeft, or straight from kPending to kLeft when
// the search claims it first. A result object exists in the slot only under kRead; the destructor
// relies on that.
enum State : std::uint8_t {
    kPending,  // found, not yet read
    kReading,  // a reader has it
    kRead,     // its result waits for the search
    kLeft,     // the search reads it or has taken it; or it is no regular file
};

// Names found between two wake-ups of the readers.
constexpr std::size_t kWakeEvery = 64;
std::size_t CellOf(std::string_view name, std::size_t cells)
{
    // The mask stands for a modulo only because the cell count is a power of two: a limit of 100
    // gives bit_ceil(200) = 256 cells and the mask 255.
    return std::hash<std::string_view>{}(name) & (cells - 1);
}

}  // namespace

struct EarlyReads::FoundMap {
    MapEntry entry;
    std::atomic<std::uint8_t> state;
};

EarlyReads::EarlyReads(platform::Dir dir, std::size_t limit, std::function<void(bool last)> workAdded)
    : dir_(dir), limit_(std::clamp<std::size_t>(limit, 1, kMaxEarlyReads)),
      // Cells of the table by name: twice the slots, so that a look-up meets few others.
      cells_(std::bit_ceil(2 * limit_)), workAdded_(std::move(workAdded)),
      found_storage_(new unsigned char[limit_ * sizeof(FoundMap)]),
      result_storage_(new unsigned char[limit_ * sizeof(SearchResult)])
{
    // An array of unsigned char from plain new is aligned no further than this, so a stricter type
    // could not be built in it.
    static_assert(alignof(FoundMap) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static_assert(alignof(SearchResult) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

EarlyReads::~EarlyReads()
{
    // The raw buffers destroy nothing themselves. Slots from found_ on were never constructed, and
    // no reader may still be running here.
    for (std::size_t i = 0; i < found_; ++i) {
        FoundMap& found = FoundAt(i);
        if (found.state.load(std::memory_order_acquire) == kRead)
            std::destroy_at(ResultAt(i));
        std::destroy_at(&found);
    }
}

EarlyReads::FoundMap& EarlyReads::FoundAt(std::size_t index) const
{
    return *std::launder(reinterpret_cast<FoundMap*>(found_storage_.get() + index * sizeof(FoundMap)));
}

SearchResult* EarlyReads::ResultAt(std::size_t index) const
{
    return std::launder(reinterpret_cast<SearchResult*>(result_storage_.get() + index * sizeof(SearchResult)));
}

void EarlyReads::Found(std::string_view name, EntryType type)
{
    if (found_ == limit_)
        return;
    // Made before the first slot is published, so a reader that sees a slot also sees check_.
    if (!check_) {
        check_ = std::make_unique<FolderCheck>(dir_, std::string());
        byName_.assign(cells_, 0);
    }
    // Only a file the listing typed regular is opened before its turn.
    const std::uint8_t state = type == EntryType::RegularFile ? kPending : kLeft;
    new (found_storage_.get() + found_ * sizeof(FoundMap)) FoundMap{{std::string(name), type}, {state}};
    // Names in a folder are unique: no cell holds this one yet.
    std::size_t cell = CellOf(name, cells_);
    // The probe ends because at most half of the cells are ever filled.
    while (byName_[cell] != 0)
        cell = (cell + 1) & (cells_ - 1);
    byName_[cell] = static_cast<std::uint32_t>(found_ + 1);
    // The release comes after the slot is built and pairs with the acquire in ReadOne; published
    // any earlier, a reader could touch raw memory.
    published_.store(++found_, std::memory_order_release);
    if (found_ % kWakeEvery == 0)
        workAdded_(false);
}

void EarlyReads::FolderRead()
{
    workAdded_(true);
}

bool EarlyReads::HasWork() const
{
    return !stopped_.load(std::memory_order_relaxed) &&
           next_.load(std::memory_order_relaxed) < published_.load(std::memory_order_acquire);
}

std::size_t EarlyReads::Backlog() const
{
    const std::size_t next = next_.load(std::memory_order_relaxed);
    const std::size_t published = published_.load(std::memory_order_relaxed);
    // The two loads are not one snapshot, so an older published_ may lie below next; the unsigned
    // difference would then wrap to a huge backlog.
    return published > next ? published - next : 0;
}

bool EarlyReads::ReadOne()
{
    for (;;) {
        if (stopped_.load(std::memory_order_relaxed))
            return false;
        std::size_t at = next_.load(std::memory_order_relaxed);
        if (at >= published_.load(std::memory_order_acquire))
            return false;
        // Winning this exchange gives the index to one reader for good; a loser starts over with
        // the new next_.
        if (!next_.compare_exchange_weak(at, at + 1, std::memory_order_relaxed))
            continue;
        FoundMap& found = FoundAt(at);
        std::uint8_t pending = kPending;
        // Fails for a slot the search has claimed or one that is no regular file. The strong form
        // matters: next_ has already passed this slot, so a spurious failure would leave it
        // unread.
        if (!found.state.compare_exchange_strong(pending, kReading, std::memory_order_acquire))
            continue;
        std::uint8_t done = kRead;
        try {
            new (ResultAt(at)) SearchResult(ReadListedEntry(found.entry, *check_, nullptr));
        } catch (...) {
            done = kLeft;  // no memory for the result: the search tries again itself
        }
        // Released only once the result is built, so that Take, seeing kRead, finds it whole.
        found.state.store(done, std::memory_order_release);
        found.state.notify_all();
        return true;
    }
}

void EarlyReads::Stop()
{
    stopped_ = true;
}

std::optional<SearchResult> EarlyReads::Take(const MapEntry& entry)
{
    // Without a name found the table has no cells, and the probe below would index an empty
    // vector.
    if (!listed_ || byName_.empty())
        return std::nullopt;
    std::size_t at = 0;
    for (std::size_t cell = CellOf(entry.fileName, cells_);; cell = (cell + 1) & (cells_ - 1)) {
        // Cells are never emptied, so the first free one on the probe path proves that the name
        // was not recorded.
        if (byName_[cell] == 0)
            return std::nullopt;
        at = byName_[cell] - 1;
        if (FoundAt(at).entry.fileName == entry.fileName)
            break;
    }
    FoundMap& found = FoundAt(at);
    if (found.entry.type != entry.type)
        return std::nullopt;
    std::uint8_t state = found.state.load(std::memory_order_acquire);
    for (;;) {
        switch (state) {
        case kPending:
            // Success keeps readers off this map. On failure `state` receives the current value
            // and the switch looks again.
            if (found.state.compare_exchange_weak(state, kLeft, std::memory_order_acquire))
                return std::nullopt;
            break;
        case kReading:
            // The state that follows may also be kLeft, when the read threw; the caller then reads
            // the map itself.
            found.state.wait(kReading, std::memory_order_acquire);
            state = found.state.load(std::memory_order_acquire);
            break;
        case kRead: {
            // Each index is the search's to take once.
            SearchResult* const result = ResultAt(at);
            std::optional<SearchResult> taken(std::move(*result));
            std::destroy_at(result);
            // Leaving kRead keeps the destructor from destroying the result a second time.
            found.state.store(kLeft, std::memory_order_relaxed);
            return taken;
        }
        default:
            return std::nullopt;
        }
    }
}

}  // namespace maps
