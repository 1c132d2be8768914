// SPDX-License-Identifier: MIT
// The map core against the operating system's floor: one header, a search
// over a folder of 10,000 maps from a warm and from a cold cache, and a
// pattern that makes naive matchers backtrack exponentially.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bare_file_ops.h"
#include "map_generator.h"
#include "maps/maps.h"
#include "maps/read_ahead.h"
#include "page_cache.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"

namespace {

// Benchmarks are registered as key/figure or key/baseline, the names bench_table pairs into rows.
// Those that read files share one generated folder, built on first use, and make it the current
// directory so that maps open by bare name. Warm runs leave the timing to the library; cold runs
// empty the cache before each pass and report their own time.
constexpr std::size_t kFolderMaps = 10'000;
const std::string kTypicalMap = "typical.mpr";

// Members initialize in declaration order, and each needs the one before: the scratch folder holds
// the subfolder, which must exist before the maps are written into it.
struct Fixture {
    test_support::ScratchFolder scratch;
    std::filesystem::path folder = scratch.MakeSubfolder("maps");
    std::vector<std::string> names = bench::GenerateMapFolder(folder, kFolderMaps, bench::GeneratedStatus::Mixed);

    Fixture()
    {
        // Written beside the generated maps but not added to names, so the searches, which go by
        // names, don't read it.
        bench::WriteTypicalMap(folder, kTypicalMap);
        // Writes the new files out now, so that their write-back doesn't compete with the runs
        // being timed.
        bench::FlushFileSystems();
    }
};

const Fixture& SharedFixture()
{
    // Built by the first benchmark that asks, ahead of its timed loop, then reused by the later
    // ones.
    static const Fixture fixture;
    return fixture;
}

void BM_ReadMapHeader(benchmark::State& state)
{
    test_support::CurrentDirectory here(SharedFixture().folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps::ReadMapHeader(kTypicalMap));
    }
}
BENCHMARK(BM_ReadMapHeader)->Name("read-header/figure");

void BM_ReadFirstBlock(benchmark::State& state)
{
    test_support::CurrentDirectory here(SharedFixture().folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::ReadFirstBlock(kTypicalMap));
    }
}
BENCHMARK(BM_ReadFirstBlock)->Name("read-header/baseline");

void BM_CoreSearch(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    // Made once outside the loop, so the time covers the search and not the building of its input.
    const std::vector<maps::MapEntry> entries = bench::RegularFileEntries(fixture.names);
    const maps::MapSearch defaults;
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps::SearchMaps(entries, defaults));
    }
}
BENCHMARK(BM_CoreSearch)->Name("core-search/figure")->Unit(benchmark::kMillisecond);

void BM_ReadThroughMapSection(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    for (auto _ : state) {
        // The sum gives every file's result a use, so the compiler can't discard the reads'
        // outcome.
        int lines = 0;
        for (const std::string& name : fixture.names) {
            lines += bench::ReadThroughMapSection(name);
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadThroughMapSection)->Name("core-search/baseline")->Unit(benchmark::kMillisecond);

// One run of `job` per iteration, each timed from a cold cache. Where the
// cache cannot be dropped the row is skipped with the reason.
template <typename Job>
void TimeFromColdCache(benchmark::State& state, Job&& job)
{
    for (auto _ : state) {
        if (const auto refused = bench::DropCaches()) {
            // The "skipped" prefix is what bench_table looks for: the row is then shown as skipped
            // instead of counting as missed. The loop must be left by hand after SkipWithError.
            state.SkipWithError(("skipped: cannot drop the page cache: " + *refused).c_str());
            break;
        }
        // The clock starts after the drop, so neither the sync nor the emptying of the cache is
        // counted.
        const auto start = std::chrono::steady_clock::now();
        job();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_ColdSearch(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    const std::vector<maps::MapEntry> entries = bench::RegularFileEntries(fixture.names);
    const maps::MapSearch defaults;
    TimeFromColdCache(state, [&] { benchmark::DoNotOptimize(maps::SearchMaps(entries, defaults)); });
}
// Manual time makes the library use what SetIterationTime reports. With one iteration per run,
// each result is a single cold pass, not an average.
BENCHMARK(BM_ColdSearch)
    ->Name("cold-search/figure")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The gain of the read-ahead: the same search reading one map after another.
void BM_ColdSearchUnhinted(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    const std::vector<maps::MapEntry> entries = bench::RegularFileEntries(fixture.names);
    const maps::MapSearch defaults;
    maps::SetReadAheadMode(maps::ReadAheadMode::Off);
    TimeFromColdCache(state, [&] { benchmark::DoNotOptimize(maps::SearchMaps(entries, defaults)); });
    // The mode outlives this function, so it is put back for benchmarks that run later in the
    // process. A refused cache drop only breaks the loop and still gets here.
    maps::SetReadAheadMode(maps::ReadAheadMode::WhenCold);
}
BENCHMARK(BM_ColdSearchUnhinted)
    ->Name("cold-search-unhinted/figure")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ColdParallelFirstBlocks(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    // Unlike the search, this only reads blocks and parses nothing.
    TimeFromColdCache(state, [&] { bench::ReadFirstBlocksInParallel(fixture.names, 16); });
}
BENCHMARK(BM_ColdParallelFirstBlocks)
    ->Name("cold-search/baseline")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 20 "*a" groups then "b": a matcher that retries every star position is
// exponential in the groups; 10,000 "a"s and no "b" make it try them all.
void BM_WildcardBacktracking(benchmark::State& state)
{
    std::string pattern;
    for (int i = 0; i < 20; ++i) {
        pattern += "*a";
    }
    // The pattern is now 41 characters long, and its last one occurs nowhere in the text, so the
    // match must fail.
    pattern += "b";
    const std::string text(10'000, 'a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps::WildcardMatch(text, pattern));
    }
}
BENCHMARK(BM_WildcardBacktracking)->Name("wildcard/figure")->Unit(benchmark::kMicrosecond);

void BM_WildcardStar(benchmark::State& state)
{
    const std::string text(10'000, 'a');
    for (auto _ : state) {
        // The ratio to this is only shown: bench_table holds the wildcard figure to an absolute
        // limit of 1e6 ns, or 1 ms.
        benchmark::DoNotOptimize(maps::WildcardMatch(text, "*"));
    }
}
BENCHMARK(BM_WildcardStar)->Name("wildcard/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
