// SPDX-License-Identifier: MIT
#include "maps/read_ahead.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <utility>

namespace maps {

namespace {

std::atomic<ReadAheadMode> g_mode{ReadAheadMode::WhenCold};
std::atomic<std::size_t> g_depth{kReadAheadDepth};

}  // namespace

void SetReadAheadMode(ReadAheadMode mode, std::size_t depth)
{
    g_mode = mode;
    g_depth = depth;
}

ReadAhead::ReadAhead(const std::vector<MapEntry>& maps, platform::Dir dir)
    : maps_(maps), dir_(dir), mode_(g_mode), depth_(g_depth)
{
}

bool ReadAhead::Active() const
{
    return mode_ == ReadAheadMode::Always;
}

bool ReadAhead::Probing() const
{
    return mode_ == ReadAheadMode::WhenCold && !unsupported_.load(std::memory_order_relaxed);
}

void ReadAhead::Report(const CacheProbe& probe)
{
    if (probe.cold)
        cold_.store(true, std::memory_order_relaxed);
    if (probe.unsupported)
        unsupported_.store(true, std::memory_order_relaxed);
}

void ReadAhead::StartHinting(std::size_t index)
{
    hinting_ = true;
    hints_ = 0;
    warmProbes_ = 0;
    if (lookAhead_)
        return;
    try {
        lookAhead_ = std::make_unique<LookAhead>(dir_, maps_, index, kLookAheadWindow);
    } catch (const std::system_error&) {
        // No thread to be had: the hints alone still help.
    }
}

void ReadAhead::BeforeReading(std::size_t index)
{
    if (mode_ == ReadAheadMode::Off)
        return;
    if (cold_.exchange(false, std::memory_order_relaxed) || (mode_ == ReadAheadMode::Always && index == 0))
        StartHinting(index);
    if (!hinting_)
        return;
    if (lookAhead_)
        lookAhead_->Reached(index);
    // The map about to be read is read at once: a hint for it gains nothing.
    nextHint_ = std::max(nextHint_, index + 1);
    const std::size_t end = std::min(maps_.size(), index + 1 + depth_);
    // A run of cached maps as long as the depth: the cold part is behind,
    // and the reads' own probes tell if it comes back.
    const std::size_t warmRun = std::max<std::size_t>(1, depth_ / kProbeEvery);
    for (; hinting_ && nextHint_ < end; ++nextHint_) {
        if (maps_[nextHint_].type != EntryType::RegularFile)
            continue;
        const bool probe = mode_ == ReadAheadMode::WhenCold && hints_++ % kProbeEvery == 0;
        switch (HintFirstBlock(dir_, maps_[nextHint_].fileName, probe)) {
        case Hint::Sent:
            if (probe)
                warmProbes_ = 0;
            break;
        case Hint::AlreadyCached:
            if (++warmProbes_ >= warmRun)
                hinting_ = false;
            break;
        case Hint::NotSent:
            break;
        }
    }
}

}  // namespace maps
