// SPDX-License-Identifier: MIT
// Read-ahead for a search. Read in order from a cold cache, each map waits
// for its own small disk reads, and a few readers at once keep the disk only
// a few requests deep; once a read turns out cold, the search asks the kernel
// for the first block of the maps a few places ahead, so the disk works on
// many requests at once, while a thread looks up the maps further ahead. A
// warm search sends no hint and starts no thread. Internal to the core.
#pragma once

#include "maps/cache_hints.h"
#include "maps/maps.h"
#include "maps/platform.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace maps {

// How many maps ahead of the one being read get a hint, and how far ahead
// the lookups go: deep enough to keep the disk working on many requests at
// once, where deeper gains nothing.
constexpr std::size_t kReadAheadDepth = 64;
constexpr std::size_t kLookAheadWindow = 512;
// One hint in this many also finds out whether its map was cached already:
// a probe costs a cold search more than the hint, and one in eight still
// notices a cached run within the depth.
constexpr std::size_t kProbeEvery = 8;

enum class ReadAheadMode {
    Off,       // no probe, no hint
    WhenCold,  // hints while the reads turn out cold: the program's own
    Always,    // hints every regular map from the start
};

// Process-wide, for tests and benchmarks.
void SetReadAheadMode(ReadAheadMode mode, std::size_t depth = kReadAheadDepth);

class ReadAhead {
public:
    // `maps` must outlive the read-ahead; their names resolve against `dir`.
    explicit ReadAhead(const std::vector<MapEntry>& maps, platform::Dir dir = platform::kCurrentDir);

    // Called before maps[index] is read, in about listing order (readers on
    // several threads call it under one lock, each as it takes a map, and
    // pass it by while another reader holds it).
    void BeforeReading(std::size_t index);

    // Whether BeforeReading has anything to do before a read has turned out cold.
    bool Active() const;
    // Whether the reads are to probe the cache; each tells its probe to Report.
    bool Probing() const;
    // Takes no lock: a reader whose read turned out cold must not wait for
    // the one sending hints, whose opens may each wait for the disk.
    void Report(const CacheProbe& probe);

private:
    void StartHinting(std::size_t index);

    const std::vector<MapEntry>& maps_;
    const platform::Dir dir_;
    const ReadAheadMode mode_;
    const std::size_t depth_;
    std::atomic<bool> cold_{false};         // a read turned out cold since the last BeforeReading
    std::atomic<bool> unsupported_{false};  // the file system cannot tell
    bool hinting_ = false;
    std::size_t nextHint_ = 0;   // the first map neither hinted nor passed
    std::size_t hints_ = 0;       // sent since the hinting started
    std::size_t warmProbes_ = 0;  // probed hints found cached in a row
    std::unique_ptr<LookAhead> lookAhead_;
};

}  // namespace maps
