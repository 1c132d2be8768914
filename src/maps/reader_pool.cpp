// SPDX-License-Identifier: MIT
#include "maps/reader_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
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
          slots_(std::min(count, kReadWindow))
    {
    }

    void Read()
    {
        std::vector<SearchResult> results;
        for (;;) {
            std::size_t first = 0;
            std::size_t end = 0;
            {
                std::unique_lock lock(mutex_);
                while (!stopped_ && next_ < count_ && next_ >= handedOver_ + slots_.size()) {
                    ++readersWaiting_;
                    roomMade_.wait(lock);
                    --readersWaiting_;
                }
                if (stopped_ || next_ >= count_)
                    return;
                first = next_;
                end = std::min({count_, first + run_, handedOver_ + slots_.size()});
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
            const std::lock_guard lock(mutex_);
            if (failure) {
                failure_ = failure;
                stopped_ = true;
                roomMade_.notify_all();
                resultReady_.notify_one();
                return;
            }
            for (std::size_t i = first; i < end; ++i)
                slots_[i % slots_.size()] = std::move(results[i - first]);
            if (consumerWaiting_ && first <= handedOver_ && handedOver_ < end)
                resultReady_.notify_one();
        }
    }

    // Moves the results from `index` on that are ready, at least one, into
    // `taken`; rethrows a reader's failure.
    void Take(std::size_t index, std::vector<SearchResult>& taken)
    {
        taken.clear();
        std::unique_lock lock(mutex_);
        while (!slots_[index % slots_.size()] && !failure_) {
            consumerWaiting_ = true;
            resultReady_.wait(lock);
            consumerWaiting_ = false;
        }
        if (failure_)
            std::rethrow_exception(failure_);
        for (std::size_t i = index; i < count_; ++i) {
            std::optional<SearchResult>& slot = slots_[i % slots_.size()];
            if (!slot)
                break;
            taken.push_back(std::move(*slot));
            slot.reset();
        }
        handedOver_ = index + taken.size();
        if (readersWaiting_ > 0)
            roomMade_.notify_all();
    }

    void Stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        roomMade_.notify_all();
    }

private:
    // The longest run a reader takes: long enough to spare the lock, short
    // enough that the readers of a small folder all get work.
    static constexpr std::size_t kMaxRun = 32;

    const std::size_t count_;
    const std::size_t run_;
    const ReadOne& read_;
    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::condition_variable resultReady_;
    std::vector<std::optional<SearchResult>> slots_;
    std::size_t next_ = 0;        // the next index a reader takes
    std::size_t handedOver_ = 0;  // the next index the consumer takes
    std::size_t readersWaiting_ = 0;
    bool consumerWaiting_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// Stops the readers and waits for them however the consumer leaves.
class Readers {
public:
    Readers(OrderedSlots& slots, std::size_t count) : slots_(slots)
    {
        try {
            for (std::size_t i = 0; i < count; ++i)
                threads_.emplace_back([&slots] { slots.Read(); });
        } catch (const std::system_error&) {
            // Fewer threads than wanted read all the same.
        }
    }
    ~Readers()
    {
        slots_.Stop();
        for (std::thread& thread : threads_)
            thread.join();
    }
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    bool Started() const { return !threads_.empty(); }

private:
    OrderedSlots& slots_;
    std::vector<std::thread> threads_;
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
    const Readers pool(slots, readers);
    if (!pool.Started()) {
        ReadOnThisThread(count, read, consume);
        return;
    }
    std::vector<SearchResult> taken;
    for (std::size_t i = 0; i < count;) {
        slots.Take(i, taken);
        for (SearchResult& result : taken)
            if (!consume(i++, result))
                return;
    }
}

}  // namespace maps
