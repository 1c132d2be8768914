// SPDX-License-Identifier: MIT
// What the read-ahead asks of the operating system: whether a map is in the
// page cache, a hint to fetch its first block, and lookups of the maps ahead.
// Each is a no-op on Windows, where the read-ahead is skipped. Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maps {

// What the first read of a map told about the page cache.
struct CacheProbe {
    bool cold = false;         // the read had to wait for the disk
    bool unsupported = false;  // the file system cannot tell: ask no more
};

// What the page cache holds of a map, as the read-ahead asks it. The kernel
// answers unless a test has decided: whatever else fills or drops the cache
// meanwhile, the test's search then takes the same turns every time.
enum class CacheAnswer { AskTheKernel, Cold, Cached };
using CacheQuestion = std::function<CacheAnswer(const std::string& fileName)>;
// Process-wide, for tests; empty gives the question back to the kernel. Not
// to be changed while a search runs.
void SetCacheQuestion(CacheQuestion question);

// Reads up to `size` bytes at the descriptor's position, but only from the
// page cache. Empty when the read would have to wait for the disk (the probe
// is then cold) or when the file system cannot tell (then unsupported); the
// caller reads normally in both cases.
std::optional<std::size_t> ReadIfCached(int fd, const std::string& fileName, char* buffer, std::size_t size,
                                        CacheProbe& probe);

// The blocks a hint asks for: the header reader's first read.
constexpr std::size_t kHintBytes = 4096;

enum class Hint { Sent, AlreadyCached, NotSent };

// Opens the file, asks the kernel for its first block, and closes it. With
// `probe`, it also finds out whether that block was cached already
// (AlreadyCached), at the cost of one more call. For files the listing typed
// regular files only.
Hint HintFirstBlock(platform::Dir dir, const std::string& fileName, bool probe);

// Looks up the regular maps ahead of a search on a thread of its own, so that
// the disk reads for their directory blocks and inodes overlap instead of
// waiting one after another in the search's opens. It never opens a file.
class LookAhead {
public:
    // Looks up maps from `first` on, up to `window` past the last one
    // Reached, their names resolved against `dir`; `maps` must outlive the
    // object.
    LookAhead(platform::Dir dir, const std::vector<MapEntry>& maps, std::size_t first, std::size_t window);
    ~LookAhead();  // stops the lookups and waits for the one under way
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;

    // The search is about to read maps[index].
    void Reached(std::size_t index);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace maps
