// SPDX-License-Identifier: MIT
// Reads the maps of a search on a few threads at once and hands the results
// over in listing order, on the caller's thread. The reads of different maps
// are independent, and a disk or a FUSE daemon answers many at once faster
// than one after another. Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"

#include <cstddef>
#include <functional>

namespace maps {

// How many maps are read at once at most: a reader a core, the fastest
// warm, and never more than 16 maps open, past which a cold disk gains nothing.
constexpr std::size_t kMaxReaders = 16;
// How far the readers may run ahead of the results handed over, so that a
// slow consumer or a first match costs a bounded amount of memory and reads
// (about 4 MiB of slots), and far enough that on a loaded machine a reader
// put off for a while, which holds the results after it back, does not soon
// keep the others waiting too.
constexpr std::size_t kReadWindow = 16384;
// Fewer maps than this a reader are read on fewer threads: a thread costs
// about as much to start as reading a few maps.
constexpr std::size_t kMapsPerReader = 8;

// The readers a search uses: min(cores, kMaxReaders); 1 on Windows, whose
// reads are kept on one thread. Process-wide, for tests and benchmarks; 0
// goes back to the default.
void SetReaderCount(std::size_t readers);
std::size_t ReaderCount(std::size_t maps);

// read(i) for every i below count, on up to `readers` threads; consume(i,
// result) on the calling thread for i = 0, 1, ... in order, until it returns
// false. Every thread has ended when this returns or throws; an exception
// of read or consume is rethrown here.
using ReadOne = std::function<SearchResult(std::size_t index)>;
using ConsumeOne = std::function<bool(std::size_t index, SearchResult& result)>;
void ReadInOrder(std::size_t count, std::size_t readers, const ReadOne& read, const ConsumeOne& consume);

class EarlyReads;
// The reads of this thread's ReadersAhead for the listing that is to read the
// folder `dir` refers to: for the first listing only, and null when its
// readers are not to read while listing.
EarlyReads* EarlyReadsForListing(platform::Dir dir);
// Those reads for a search through `dir`, once their listing has ended; null otherwise.
EarlyReads* EarlyReadsForSearch(platform::Dir dir);

}  // namespace maps
