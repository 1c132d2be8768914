// SPDX-License-Identifier: MIT
// Reads at the machine's limit: quellmir-cli against reads_floor, each a
// whole process, warm and cold, on the local disk and through FUSE (bindfs);
// their peak memory at 200,000 and a million maps; the folder's listing against bare
// readdir; and `view` against cat. Every map is of about 1 KB.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "map_generator.h"
#include "maps/maps.h"
#include "page_cache.h"
#include "support/fuse_mount.h"
#include "support/scratch_folder.h"

namespace {

const std::string kFloor = READS_FLOOR;
const std::string kCli = QUELLMIR_CLI;

// A folder of `count` small maps, made once for the whole run.
const std::filesystem::path& SmallMaps(std::size_t count)
{
    static test_support::ScratchFolder scratch;
    static std::map<std::size_t, std::filesystem::path> folders;
    auto [at, made] = folders.try_emplace(count);
    if (made) {
        at->second = scratch.MakeSubfolder("maps-" + std::to_string(count));
        bench::GenerateSmallMapFolder(at->second, count);
        bench::FlushFileSystems();
    }
    return at->second;
}

// The 10,000-map folder seen through bindfs, a FUSE file system, for the
// run; unmounted at its end.
const test_support::FuseMount& Bindfs()
{
    static const test_support::FuseMount mount(test_support::FuseKind::Bindfs, SmallMaps(10'000));
    return mount;
}

std::string Cores()
{
    return std::to_string(std::max(1u, std::thread::hardware_concurrency()));
}

enum class Cache { Warm, Cold };

// One child run an iteration, timed (and its memory taken) from its spawn to
// its end; the launcher that takes the memory costs figure and floor alike.
void MeasureChild(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, Cache cache)
{
    for (auto _ : state) {
        if (cache == Cache::Cold) {
            if (const auto refused = bench::DropCaches()) {
                state.SkipWithError(("skipped: cannot drop the page cache: " + *refused).c_str());
                break;
            }
        }
        try {
            // A warm run follows one that filled the cache, whatever ran before it.
            if (cache == Cache::Warm)
                bench::RunChild(PEAK_MEMORY, program, arguments, folder);
            const bench::ChildRun run = bench::RunChild(PEAK_MEMORY, program, arguments, folder);
            state.SetIterationTime(run.seconds);
            state.counters["peak_bytes"] = run.peakBytes;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

const std::vector<std::string> kListTsv{"list", "--format", "tsv"};

// A benchmark of one child process an iteration: `measure`(state, the rest).
#define CHILD_BENCHMARK(name, key, measure, ...)                        \
    void name(benchmark::State& state) { measure(state, __VA_ARGS__); } \
    BENCHMARK(name)->Name(key)->UseManualTime()->Unit(benchmark::kMillisecond)

CHILD_BENCHMARK(BM_ListWarm10k, "list-warm-10k/figure", MeasureChild, kCli, kListTsv, SmallMaps(10'000), Cache::Warm);
CHILD_BENCHMARK(BM_FloorWarm10k, "list-warm-10k/baseline", MeasureChild, kFloor, {Cores()}, SmallMaps(10'000), Cache::Warm);
CHILD_BENCHMARK(BM_ListWarm100k, "list-warm-100k/figure", MeasureChild, kCli, kListTsv, SmallMaps(100'000), Cache::Warm);
CHILD_BENCHMARK(BM_FloorWarm100k, "list-warm-100k/baseline", MeasureChild, kFloor, {Cores()}, SmallMaps(100'000),
                Cache::Warm);
CHILD_BENCHMARK(BM_ListCold10k, "list-cold-10k/figure", MeasureChild, kCli, kListTsv, SmallMaps(10'000), Cache::Cold)
    ->Iterations(1);
CHILD_BENCHMARK(BM_FloorCold10k, "list-cold-10k/baseline", MeasureChild, kFloor, {"16"}, SmallMaps(10'000), Cache::Cold)
    ->Iterations(1);

void MeasureOnBindfs(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
                     Cache cache)
{
    if (!Bindfs().SkipReason().empty()) {
        for (auto _ : state)
            state.SkipWithError(("skipped: " + Bindfs().SkipReason()).c_str());
        return;
    }
    MeasureChild(state, program, arguments, Bindfs().path(), cache);
}

CHILD_BENCHMARK(BM_ListBindfsWarm, "list-bindfs-warm/figure", MeasureOnBindfs, kCli, kListTsv, Cache::Warm);
CHILD_BENCHMARK(BM_FloorBindfsWarm, "list-bindfs-warm/baseline", MeasureOnBindfs, kFloor, {Cores()}, Cache::Warm);
CHILD_BENCHMARK(BM_ListBindfsCold, "list-bindfs-cold/figure", MeasureOnBindfs, kCli, kListTsv, Cache::Cold)->Iterations(1);
CHILD_BENCHMARK(BM_FloorBindfsCold, "list-bindfs-cold/baseline", MeasureOnBindfs, kFloor, {"16"}, Cache::Cold)->Iterations(1);

// At 200,000 maps, the size of most large folders, what a run costs before
// its first map weighs more than at a million: 7 runs alternated with the floor.
CHILD_BENCHMARK(BM_ListTsvMemory200k, "list-memory-200k/figure", MeasureChild, kCli, kListTsv, SmallMaps(200'000),
                Cache::Warm)
    ->Iterations(1);
CHILD_BENCHMARK(BM_FloorMemory200k, "list-memory-200k/baseline", MeasureChild, kFloor, {Cores()}, SmallMaps(200'000),
                Cache::Warm)
    ->Iterations(1);
CHILD_BENCHMARK(BM_ListTsvMemory, "list-memory-tsv/figure", MeasureChild, kCli, kListTsv, SmallMaps(1'000'000), Cache::Warm)
    ->Iterations(1);
CHILD_BENCHMARK(BM_ListJsonMemory, "list-memory-json/figure", MeasureChild, kCli, {"list", "--format", "json"},
                SmallMaps(1'000'000), Cache::Warm)
    ->Iterations(1);
CHILD_BENCHMARK(BM_FloorMemory, "list-memory-tsv/baseline", MeasureChild, kFloor, {Cores()}, SmallMaps(1'000'000), Cache::Warm)
    ->Iterations(1);

// The folder's listing in this process, against readdir keeping each name.
void BM_ListFolderMillion(benchmark::State& state)
{
    const std::string folder = SmallMaps(1'000'000).string();
    for (auto _ : state)
        benchmark::DoNotOptimize(maps::ListFolder(folder));
}
BENCHMARK(BM_ListFolderMillion)->Name("listing-1m/figure")->Unit(benchmark::kMillisecond);

void BM_ReaddirMillion(benchmark::State& state)
{
    const std::string path = SmallMaps(1'000'000).string();
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* folder = opendir(path.c_str());
        while (const dirent* entry = readdir(folder))
            names.emplace_back(entry->d_name);
        closedir(folder);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ReaddirMillion)->Name("listing-1m/baseline")->Unit(benchmark::kMillisecond);

// The time a name at a million against that at 100,000: the figure is the
// million's, the baseline ten times the 100,000's.
void TimeListing(benchmark::State& state, std::size_t count, double scale)
{
    const std::string folder = SmallMaps(count).string();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(maps::ListFolder(folder));
        state.SetIterationTime(scale * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
void BM_ListingPerNameMillion(benchmark::State& state)
{
    TimeListing(state, 1'000'000, 1);
}
BENCHMARK(BM_ListingPerNameMillion)->Name("listing-per-name/figure")->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_ListingPerNameHundredThousand(benchmark::State& state)
{
    TimeListing(state, 100'000, 10);
}
BENCHMARK(BM_ListingPerNameHundredThousand)
    ->Name("listing-per-name/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A 16 MiB map alone in its folder.
const std::filesystem::path& LongMapFolder()
{
    static test_support::ScratchFolder scratch;
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = scratch.MakeSubfolder("long");
        bench::WriteLongMap(made, "long.mpr", maps::kMaxMapTextBytes - 4096);
        return made;
    }();
    return folder;
}

CHILD_BENCHMARK(BM_View, "view-16mib/figure", MeasureChild, kCli, {"view", "long.mpr"}, LongMapFolder(), Cache::Warm);
CHILD_BENCHMARK(BM_Cat, "view-16mib/baseline", MeasureChild, "/bin/cat", {"long.mpr"}, LongMapFolder(), Cache::Warm);

}  // namespace

BENCHMARK_MAIN();
