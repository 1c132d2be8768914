// SPDX-License-Identifier: MIT
#include "maps/cache_hints.h"

#include <utility>

#ifndef _WIN32
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#endif

namespace maps {

namespace {

CacheQuestion g_question;

// Unused on Windows, which has no read-ahead.
[[maybe_unused]] CacheAnswer Ask(const std::string& fileName)
{
    return g_question ? g_question(fileName) : CacheAnswer::AskTheKernel;
}

}  // namespace

void SetCacheQuestion(CacheQuestion question)
{
    g_question = std::move(question);
}

#ifdef _WIN32

std::optional<std::size_t> ReadIfCached(int, const std::string&, char*, std::size_t, CacheProbe& probe)
{
    probe.unsupported = true;
    return std::nullopt;
}

Hint HintFirstBlock(platform::Dir, const std::string&, bool)
{
    return Hint::NotSent;
}

struct LookAhead::Worker {};

LookAhead::LookAhead(platform::Dir, const std::vector<MapEntry>&, std::size_t, std::size_t) {}

LookAhead::~LookAhead() = default;

void LookAhead::Reached(std::size_t) {}

#else

std::optional<std::size_t> ReadIfCached(int fd, const std::string& fileName, char* buffer, std::size_t size,
                                        CacheProbe& probe)
{
    switch (Ask(fileName)) {
    case CacheAnswer::Cold:
        probe.cold = true;
        return std::nullopt;
    case CacheAnswer::Cached:
        return std::nullopt;
    case CacheAnswer::AskTheKernel:
        break;
    }
    iovec part{buffer, size};
    for (;;) {
        const ssize_t got = ::preadv2(fd, &part, 1, -1, RWF_NOWAIT);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            probe.cold = true;
        else if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
            probe.unsupported = true;
        // Any other failure is the plain read's to report.
        return std::nullopt;
    }
}

// O_NOFOLLOW and O_NONBLOCK keep a name replaced since the listing from
// leading elsewhere or hanging.
// The probe comes after the hint: a cache-only read of a block not yet asked
// for starts the kernel's own read-ahead of several blocks, which costs the
// search more than the hint's one block. Once the hint is under way, the
// probe finds the block being read and tells it apart from a cached one.
Hint HintFirstBlock(platform::Dir dir, const std::string& fileName, bool probe)
{
    const int fd = ::openat(dir, fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Hint::NotSent;
    Hint hint = ::posix_fadvise(fd, 0, kHintBytes, POSIX_FADV_WILLNEED) == 0 ? Hint::Sent : Hint::NotSent;
    char byte;
    CacheProbe cache;
    if (probe && hint == Hint::Sent) {
        const CacheAnswer answer = Ask(fileName);
        if (answer == CacheAnswer::Cached ||
            (answer == CacheAnswer::AskTheKernel && ReadIfCached(fd, fileName, &byte, 1, cache)))
            hint = Hint::AlreadyCached;
    }
    ::close(fd);
    return hint;
}

struct LookAhead::Worker {
    static constexpr std::size_t kStopped = static_cast<std::size_t>(-1);

    const platform::Dir dir;
    const std::vector<MapEntry>& maps;
    const std::size_t window;
    std::atomic<std::size_t> reached;  // kStopped once the search is over
    std::size_t published;             // the search's side only
    std::thread thread;

    Worker(platform::Dir dir, const std::vector<MapEntry>& maps, std::size_t first, std::size_t window)
        : dir(dir), maps(maps), window(window), reached(first), published(first), thread([this, first] { Run(first); })
    {
    }

    void Run(std::size_t first)
    {
        for (std::size_t next = first; next < maps.size(); ++next) {
            std::size_t at = reached.load();
            while (at != kStopped && next > at + window) {
                reached.wait(at);
                at = reached.load();
            }
            if (at == kStopped)
                return;
            if (maps[next].type != EntryType::RegularFile)
                continue;
            struct stat info;
            ::fstatat(dir, maps[next].fileName.c_str(), &info, AT_SYMLINK_NOFOLLOW);
        }
    }

    void Publish(std::size_t index)
    {
        reached.store(index);
        reached.notify_one();
    }
};

LookAhead::LookAhead(platform::Dir dir, const std::vector<MapEntry>& maps, std::size_t first, std::size_t window)
    : worker_(std::make_unique<Worker>(dir, maps, first, window))
{
}

LookAhead::~LookAhead()
{
    worker_->Publish(Worker::kStopped);
    worker_->thread.join();
}

void LookAhead::Reached(std::size_t index)
{
    // The worker is woken a few times per window, not once a map.
    if (index >= worker_->published + worker_->window / 4) {
        worker_->published = index;
        worker_->Publish(index);
    }
}

#endif

}  // namespace maps
