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

ReadAhead::ReadAhead(const std::vector<MapEntry>& maps) : maps_(maps), mode_(g_mode), depth_(g_depth) {}

CacheProbe* ReadAhead::Probe()
{
    return mode_ == ReadAheadMode::WhenCold && !probe_.unsupported ? &probe_ : nullptr;
}

void ReadAhead::StartHinting(std::size_t index)
{
    hinting_ = true;
    warmHints_ = 0;
    if (lookAhead_)
        return;
    try {
        lookAhead_ = std::make_unique<LookAhead>(maps_, index, kLookAheadWindow);
    } catch (const std::system_error&) {
        // No thread to be had: the hints alone still help.
    }
}

void ReadAhead::BeforeReading(std::size_t index)
{
    if (mode_ == ReadAheadMode::Off)
        return;
    if (std::exchange(probe_.cold, false) || (mode_ == ReadAheadMode::Always && index == 0))
        StartHinting(index);
    if (!hinting_)
        return;
    if (lookAhead_)
        lookAhead_->Reached(index);
    // The map about to be read is read at once: a hint for it gains nothing.
    nextHint_ = std::max(nextHint_, index + 1);
    const std::size_t end = std::min(maps_.size(), index + 1 + depth_);
    for (; hinting_ && nextHint_ < end; ++nextHint_) {
        if (maps_[nextHint_].type != EntryType::RegularFile)
            continue;
        switch (HintFirstBlock(maps_[nextHint_].fileName)) {
        case Hint::Sent:
            warmHints_ = 0;
            break;
        case Hint::AlreadyCached:
            // A run of cached maps: the cold part is behind, and the reads'
            // own probes tell if it comes back.
            if (mode_ == ReadAheadMode::WhenCold && ++warmHints_ >= depth_)
                hinting_ = false;
            break;
        case Hint::NotSent:
            break;
        }
    }
}

}  // namespace maps
