// SPDX-License-Identifier: MIT
#include "maps/reader_pool.h"

#include "maps/early_reads.h"
#include "maps/wildcard.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace maps {

namespace {

std::atomic<std::size_t> g_readers{0};

std::size_t DefaultReaders()
{
#ifdef _WIN32
    return 1;
#else
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxReaders);
#endif
}

// The results between the one handed over last and the furthest read, each
// in the slot of its index modulo the window. Readers take runs of maps and
// the consumer takes every result that is ready at once, so that the lock
// and the wake-ups cost a few times a run, not a few times a map.
class OrderedSlots {
public:
    OrderedSlots(std::size_t count, std::size_t readers, const ReadOne& read)
        : count_(count), run_(std::clamp<std::size_t>(count / (readers * 8), 1, kMaxRun)), read_(read),
          window_(std::min(count, kReadWindow)), slots_(new unsigned char[window_ * sizeof(SearchResult)]),
          ready_(window_, false)
    {
        static_assert(alignof(SearchResult) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    ~OrderedSlots()
    {
        for (std::size_t i = 0; i < window_; ++i)
            if (ready_[i])
                std::destroy_at(Slot(i));
    }
    OrderedSlots(const OrderedSlots&) = delete;
    OrderedSlots& operator=(const OrderedSlots&) = delete;

    void Read()
    {
        std::vector<SearchResult> results;
        for (;;) {
            std::size_t first = 0;
            std::size_t end = 0;
            {
                std::unique_lock lock(mutex_);
                while (!stopped_ && next_ < count_ && next_ >= handedOver_ + window_) {
                    ++readersWaiting_;
                    roomMade_.wait(lock);
                    --readersWaiting_;
                }
                if (stopped_ || next_ >= count_)
                    return;
                first = next_;
                end = std::min({count_, first + run_, handedOver_ + window_});
                next_ = end;
            }
            results.clear();
            std::exception_ptr failure;
            try {
                for (std::size_t i = first; i < end; ++i)
                    results.push_back(read_(i));
            } catch (...) {
                failure = std::current_exception();
            }
            // The run's slots are this reader's alone until they are marked
            // ready, so the results move in outside the lock.
            if (!failure) {
                for (std::size_t i = first; i < end; ++i)
                    new (Slot(i % window_)) SearchResult(std::move(results[i - first]));
            }
            const std::lock_guard lock(mutex_);
            if (failure) {
                failure_ = failure;
                stopped_ = true;
                roomMade_.notify_all();
                resultReady_.notify_one();
                return;
            }
            for (std::size_t i = first; i < end; ++i)
                ready_[i % window_] = true;
            if (consumerWaiting_ && first <= handedOver_ && handedOver_ < end)
                resultReady_.notify_one();
        }
    }

    // Waits until the result at `index` is ready and gives how many from it
    // on are (at most kMaxTaken), now the caller's to visit where they lie
    // and to end with Visited; rethrows a reader's failure. `index` is the
    // one after those taken last, whose slots are then the readers' again.
    std::size_t Take(std::size_t index)
    {
        std::unique_lock lock(mutex_);
        handedOver_ = index;
        if (readersWaiting_ > 0)
            roomMade_.notify_all();
        while (!ready_[index % window_] && !failure_) {
            consumerWaiting_ = true;
            resultReady_.wait(lock);
            consumerWaiting_ = false;
        }
        if (failure_)
            std::rethrow_exception(failure_);
        std::size_t ready = 0;
        while (index + ready < count_ && ready < kMaxTaken && ready_[(index + ready) % window_]) {
            ready_[(index + ready) % window_] = false;
            ++ready;
        }
        return ready;
    }

    // A result taken: no reader writes its slot before handedOver_ has
    // passed it, so it is visited in place, not moved out first.
    SearchResult& Taken(std::size_t index) const { return *Slot(index % window_); }
    void Visited(std::size_t index) const { std::destroy_at(Slot(index % window_)); }

    void Stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        roomMade_.notify_all();
    }

private:
    SearchResult* Slot(std::size_t at) const
    {
        return std::launder(reinterpret_cast<SearchResult*>(slots_.get() + at * sizeof(SearchResult)));
    }

    // The longest run a reader takes: long enough to spare the lock, short
    // enough that the readers of a small folder all get work.
    static constexpr std::size_t kMaxRun = 32;
    // The most results the consumer takes at once, so that it soon lets
    // their slots go to the readers again.
    static constexpr std::size_t kMaxTaken = 1024;

    const std::size_t count_;
    const std::size_t run_;
    const ReadOne& read_;
    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::condition_variable resultReady_;
    const std::size_t window_;
    // Each slot's result is made by its reader, so that the memory of the
    // slots is first touched by the readers, not by the caller before any starts.
    std::unique_ptr<unsigned char[]> slots_;
    std::vector<bool> ready_;     // which slots hold a result not yet taken; under the lock
    std::size_t next_ = 0;        // the next index a reader takes
    std::size_t handedOver_ = 0;  // the next index the consumer takes
    std::size_t readersWaiting_ = 0;
    bool consumerWaiting_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

}  // namespace

// Readers started on a thread of their own while the caller lists the
// folder, each parked until the search hands them its slots. The ones the
// search does not want, or all of them when no search comes, end unused.
namespace detail {

class ParkedReaders {
public:
    // `earlyReads`: the most maps read while the folder is listed, 0 for none.
    explicit ParkedReaders(std::size_t earlyReads)
        : earlyReads_(earlyReads), starter_([this] { StartAll(); })
    {
    }
    ~ParkedReaders() { Finish(); }
    ParkedReaders(const ParkedReaders&) = delete;
    ParkedReaders& operator=(const ParkedReaders&) = delete;

    // The reads while listing, made for the first listing that asks.
    EarlyReads* ForListing(platform::Dir dir)
    {
        const std::lock_guard lock(mutex_);
        if (earlyReads_ == 0 || early_)
            return nullptr;
        // The listing wakes a reader only when none reads: a wake-up costs the
        // waker several microseconds, and the readers wake each other as the
        // names they have to read pile up.
        early_ = std::make_unique<EarlyReads>(dir, earlyReads_, [this](bool last) {
            if (!last && (active_.load(std::memory_order_relaxed) > 0 || idle_.load(std::memory_order_relaxed) == 0))
                return;
            const std::lock_guard wake(mutex_);
            if (last)
                changed_.notify_all();
            else
                changed_.notify_one();
        });
        return early_.get();
    }

    EarlyReads* ForSearch(platform::Dir dir)
    {
        const std::lock_guard lock(mutex_);
        return early_ && early_->Listed() && early_->dir() == dir ? early_.get() : nullptr;
    }

    // Hands the readers the slots, `wanted` of them at most, and waits until
    // one has started or none can: false when none has, so the caller reads alone.
    bool Take(OrderedSlots& slots, std::size_t wanted)
    {
        std::unique_lock lock(mutex_);
        slots_ = &slots;
        searching_ = true;
        wanted_ = wanted;
        changed_.notify_all();
        changed_.wait(lock, [this] { return started_ > 0 || startingDone_; });
        return started_ > 0;
    }

    // Stops the readers that have not begun and waits for every one.
    void Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
            if (early_)
                early_->Stop();
            changed_.notify_all();
        }
        if (starter_.joinable())
            starter_.join();
        for (std::thread& thread : threads_)
            thread.join();
        threads_.clear();
    }

private:
    void StartAll()
    {
        const std::size_t count = DefaultReaders();
        for (std::size_t i = 0; i < count; ++i) {
            {
                const std::lock_guard lock(mutex_);
                if (stopped_ || (slots_ && started_ >= wanted_))
                    break;
            }
            try {
                threads_.emplace_back([this] { Park(); });
            } catch (const std::system_error&) {
                break;
            }
            const std::lock_guard lock(mutex_);
            ++started_;
            changed_.notify_all();
        }
        const std::lock_guard lock(mutex_);
        startingDone_ = true;
        changed_.notify_all();
    }

    // Reads the maps the listing has found until the search hands over its
    // slots, then reads for the search.
    void Park()
    {
        OrderedSlots* slots = nullptr;
        {
            std::unique_lock lock(mutex_);
            for (;;) {
                ++idle_;
                changed_.wait(lock, [this] { return stopped_ || slots_ || (early_ && early_->HasWork()); });
                --idle_;
                if (stopped_ || slots_)
                    break;
                EarlyReads* const early = early_.get();
                ++active_;
                lock.unlock();
                do {
                    if (early->Backlog() > kBacklogPerReader * static_cast<std::size_t>(active_.load()) && idle_ > 0)
                        changed_.notify_one();
                } while (!searching_.load(std::memory_order_relaxed) && early->ReadOne());
                lock.lock();
                --active_;
            }
            if (stopped_ || reading_ >= wanted_)
                return;
            ++reading_;
            slots = slots_;
        }
        slots->Read();
    }

    const std::size_t earlyReads_;
    // Names waiting to be read for each reader at work past which one more wakes.
    static constexpr std::size_t kBacklogPerReader = 32;
    std::atomic<int> idle_{0};    // readers waiting for names; changed under the lock
    std::atomic<int> active_{0};  // readers reading names
    std::atomic<bool> searching_{false};  // set with slots_: the names' reads are the search's from then
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<EarlyReads> early_;  // under the lock until made; kept to the end
    OrderedSlots* slots_ = nullptr;
    std::size_t wanted_ = 0;
    std::size_t started_ = 0;  // threads started
    std::size_t reading_ = 0;  // of them, those that took the slots
    bool startingDone_ = false;
    bool stopped_ = false;
    std::vector<std::thread> threads_;  // the starter's until it has ended
    std::thread starter_;               // last: it starts once the rest is made

public:
    // What a ReadersAhead holds, for the search and the listing of its thread.
    static ParkedReaders* Of(const ReadersAhead& ahead) { return ahead.parked_.get(); }
    static void Make(ReadersAhead& ahead, std::size_t earlyReads)
    {
        ahead.parked_ = std::make_unique<ParkedReaders>(earlyReads);
    }
};

}  // namespace detail

namespace {

thread_local ReadersAhead* t_ahead = nullptr;

// Stops the readers and waits for them however the consumer leaves.
class Readers {
public:
    // The readers started ahead when there are, else threads of its own.
    Readers(OrderedSlots& slots, std::size_t count, detail::ParkedReaders* parked) : slots_(slots), parked_(parked)
    {
        if (parked_) {
            started_ = parked_->Take(slots, count);
            return;
        }
        try {
            for (std::size_t i = 0; i < count; ++i)
                threads_.emplace_back([&slots] { slots.Read(); });
        } catch (const std::system_error&) {
            // Fewer threads than wanted read all the same.
        }
        started_ = !threads_.empty();
    }
    ~Readers()
    {
        slots_.Stop();
        if (parked_)
            parked_->Finish();
        for (std::thread& thread : threads_)
            thread.join();
    }
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    bool Started() const { return started_; }

private:
    OrderedSlots& slots_;
    detail::ParkedReaders* parked_;
    std::vector<std::thread> threads_;
    bool started_ = false;
};

void ReadOnThisThread(std::size_t count, const ReadOne& read, const ConsumeOne& consume)
{
    for (std::size_t i = 0; i < count; ++i) {
        SearchResult result = read(i);
        if (!consume(i, result))
            return;
    }
}

}  // namespace

namespace {

bool ReadsNoMap(const MapSearch& search)
{
    if (!search.tests.name)
        return false;
    try {
        CheckPattern(search.criteria.namePattern);
        return false;
    } catch (const MapError&) {
        return true;  // the search's own message, before any map is read
    }
}

}  // namespace

ReadersAhead::ReadersAhead() : ReadersAhead(nullptr, 0) {}

ReadersAhead::ReadersAhead(const MapSearch& search, std::size_t mostEarlyReads)
    : ReadersAhead(ReadsNoMap(search) ? nullptr : &search, mostEarlyReads)
{
}

ReadersAhead::ReadersAhead(const MapSearch* listedSearch, std::size_t mostEarlyReads)
{
    if (DefaultReaders() <= 1 || t_ahead)
        return;
    try {
        detail::ParkedReaders::Make(*this, listedSearch ? std::min(mostEarlyReads, kMaxEarlyReads) : 0);
    } catch (const std::system_error&) {
        return;  // the search starts its own
    }
    t_ahead = this;
}

EarlyReads* EarlyReadsForListing(platform::Dir dir)
{
    detail::ParkedReaders* const parked = t_ahead ? detail::ParkedReaders::Of(*t_ahead) : nullptr;
    return parked ? parked->ForListing(dir) : nullptr;
}

EarlyReads* EarlyReadsForSearch(platform::Dir dir)
{
    detail::ParkedReaders* const parked = t_ahead ? detail::ParkedReaders::Of(*t_ahead) : nullptr;
    return parked ? parked->ForSearch(dir) : nullptr;
}

ReadersAhead::~ReadersAhead()
{
    if (t_ahead == this)
        t_ahead = nullptr;
}


void SetReaderCount(std::size_t readers)
{
    g_readers = std::min(readers, kMaxReaders);
}

std::size_t ReaderCount(std::size_t maps)
{
    // A count set on purpose is used as it is, so that tests run small folders in parallel.
    if (const std::size_t set = g_readers; set != 0)
        return std::clamp<std::size_t>(maps, 1, set);
    return std::clamp<std::size_t>(maps / kMapsPerReader, 1, DefaultReaders());
}

void ReadInOrder(std::size_t count, std::size_t readers, const ReadOne& read, const ConsumeOne& consume)
{
    if (readers <= 1 || count <= 1) {
        ReadOnThisThread(count, read, consume);
        return;
    }
    OrderedSlots slots(count, readers, read);
    // One search takes the readers ahead; a later one starts its own.
    detail::ParkedReaders* const parked = t_ahead ? detail::ParkedReaders::Of(*std::exchange(t_ahead, nullptr)) : nullptr;
    const Readers pool(slots, readers, parked);
    if (!pool.Started()) {
        ReadOnThisThread(count, read, consume);
        return;
    }
    for (std::size_t i = 0; i < count;) {
        const std::size_t end = i + slots.Take(i);
        // Every result taken is let go however the visits end.
        struct LetGo {
            const OrderedSlots& slots;
            std::size_t& next;
            std::size_t end;
            ~LetGo()
            {
                for (; next < end; ++next)
                    slots.Visited(next);
            }
        } letGo{slots, i, end};
        while (i < end) {
            const bool more = consume(i, slots.Taken(i));
            slots.Visited(i++);
            if (!more)
                return;
        }
    }
}

}  // namespace maps
