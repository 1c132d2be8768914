// SPDX-License-Identifier: MIT
// The figures that need a process of their own, each figure and baseline in
// a fresh child: the start-up with 10,000 maps against one in an empty
// folder, timed from the spawn to the main window shown; the peak memory of
// the 10,000-map search against that of the empty-folder start-up; and that
// of reading a 1 GiB file without a line break against a typical map; the
// viewer showing the largest file it takes, in one line, in 200,000 lines,
// in 1.9 million short lines and in nothing but line feeds, against an empty
// map, in time and memory; quellmir-cli listing 10,000 maps as tab-separated values, from
// its spawn to its end, against the core search loop over the same folder in
// this process; and the memory held at rest by the main window over 100,000
// maps against an empty folder, and by an "All matches" search listing them
// all against the main window alone.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "map_generator.h"
#include "maps/maps.h"
#include "page_cache.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace {

constexpr std::size_t kFolderMaps = 10'000;
constexpr off_t kLongLineBytes = off_t{1} << 30;
const std::string kTypicalMap = "typical.mpr";

struct Fixture {
    test_support::ScratchFolder scratch;
    std::filesystem::path folder = scratch.MakeSubfolder("maps");
    std::filesystem::path emptyFolder = scratch.MakeSubfolder("empty");
    std::filesystem::path typicalMap = scratch.path() / kTypicalMap;
    std::filesystem::path longLineMap = scratch.path() / "long-line.mpr";
    std::filesystem::path viewerOneLineFolder = scratch.MakeSubfolder("viewer-one-line");
    std::filesystem::path viewerLinesFolder = scratch.MakeSubfolder("viewer-lines");
    std::filesystem::path viewerShortLinesFolder = scratch.MakeSubfolder("viewer-short-lines");
    std::filesystem::path viewerEmptyLinesFolder = scratch.MakeSubfolder("viewer-empty-lines");
    std::filesystem::path viewerEmptyMapFolder = scratch.MakeSubfolder("viewer-empty-map");

    Fixture()
    {
        bench::GenerateMapFolder(folder, kFolderMaps, bench::GeneratedStatus::Mixed);
        bench::WriteTypicalMap(scratch.path(), kTypicalMap);
        constexpr std::size_t kLargest = maps::kMaxMapTextBytes;
        bench::WriteMapOfLines(viewerOneLineFolder, "one-line.mpr", kLargest, 1);
        bench::WriteMapOfLines(viewerLinesFolder, "lines.mpr", kLargest, 200'000);
        bench::WriteMapOfLines(viewerShortLinesFolder, "short-lines.mpr", kLargest, 1'900'000);
        bench::WriteMapOfEmptyLines(viewerEmptyLinesFolder, "empty-lines.mpr", kLargest);
        // The header alone, for the viewer's cost with next to nothing to show.
        bench::WriteMapOfEmptyLines(viewerEmptyMapFolder, "empty.mpr", 0);
        // Zero bytes all through, without a block on disk.
        int fd = open(longLineMap.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ftruncate(fd, kLongLineBytes) != 0) {
            throw std::system_error(errno, std::generic_category(), longLineMap.string());
        }
        close(fd);
        bench::FlushFileSystems();
    }
};

const Fixture& SharedFixture()
{
    static const Fixture fixture;
    return fixture;
}

struct ProbeRun {
    double seconds = 0;
    double peakBytes = 0;
};

// Runs the probe with a job and its argument, from the spawn to its end.
ProbeRun RunProbe(const std::string& job, const std::string& argument)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = PROCESS_PROBE;
    char* childArgs[] = {program.data(), const_cast<char*>(job.c_str()), const_cast<char*>(argument.c_str()),
                         nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, childArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::system_error(spawned, std::generic_category(), program);
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ProbeRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        throw std::runtime_error("the probe failed at " + job + " " + argument);
    }
    run.peakBytes = std::stod(output) * 1024.0;
    return run;
}

// `counter` names the memory the probe reports: its peak, or what it holds
// at rest for the jobs that say so.
void MeasureProbe(benchmark::State& state, const std::string& job, const std::filesystem::path& argument,
                  const char* counter = "peak_bytes")
{
    for (auto _ : state) {
        try {
            const ProbeRun run = RunProbe(job, argument.string());
            state.SetIterationTime(run.seconds);
            state.counters[counter] = run.peakBytes;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_StartUpFullFolder(benchmark::State& state)
{
    MeasureProbe(state, "start-up", SharedFixture().folder);
}
BENCHMARK(BM_StartUpFullFolder)->Name("start-up/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpEmptyFolder(benchmark::State& state)
{
    MeasureProbe(state, "start-up", SharedFixture().emptyFolder);
}
BENCHMARK(BM_StartUpEmptyFolder)->Name("start-up/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SearchPeak(benchmark::State& state)
{
    MeasureProbe(state, "search", SharedFixture().folder);
}
BENCHMARK(BM_SearchPeak)->Name("search-memory/figure")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpPeak(benchmark::State& state)
{
    MeasureProbe(state, "start-up", SharedFixture().emptyFolder);
}
BENCHMARK(BM_StartUpPeak)->Name("search-memory/baseline")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LongLinePeak(benchmark::State& state)
{
    MeasureProbe(state, "read-header", SharedFixture().longLineMap);
}
BENCHMARK(BM_LongLinePeak)->Name("long-line-memory/figure")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TypicalMapPeak(benchmark::State& state)
{
    MeasureProbe(state, "read-header", SharedFixture().typicalMap);
}
BENCHMARK(BM_TypicalMapPeak)->Name("long-line-memory/baseline")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100,000 small maps that every default search accepts, made once for the
// run and only for the figures that use them.
const std::filesystem::path& EveryMapMatches()
{
    static test_support::ScratchFolder scratch;
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = scratch.MakeSubfolder("every-map-matches");
        bench::GenerateSmallMapFolder(made, 100'000, bench::Matching::EveryMap);
        bench::FlushFileSystems();
        return made;
    }();
    return folder;
}

void BM_ListAtRest(benchmark::State& state)
{
    MeasureProbe(state, "start-up-at-rest", EveryMapMatches(), "resident_bytes");
}
BENCHMARK(BM_ListAtRest)->Name("list-rest-memory/figure")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyListAtRest(benchmark::State& state)
{
    MeasureProbe(state, "start-up-at-rest", SharedFixture().emptyFolder, "resident_bytes");
}
BENCHMARK(BM_EmptyListAtRest)->Name("list-rest-memory/baseline")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResultsAtRest(benchmark::State& state)
{
    MeasureProbe(state, "search-at-rest", EveryMapMatches(), "resident_bytes");
}
BENCHMARK(BM_ResultsAtRest)->Name("results-rest-memory/figure")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ListAtRest)->Name("results-rest-memory/baseline")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each viewer file twice: its time over repetitions, and its peak memory
// from one run.
const bool kViewerBenchmarksRegistered = [] {
    struct ViewerFile {
        const char* key;
        const char* role;
        std::filesystem::path Fixture::*folder;
    };
    static constexpr ViewerFile kFiles[] = {
        {"viewer-one-line", "figure", &Fixture::viewerOneLineFolder},
        {"viewer-lines", "figure", &Fixture::viewerLinesFolder},
        {"viewer-short-lines", "figure", &Fixture::viewerShortLinesFolder},
        {"viewer-empty-lines", "figure", &Fixture::viewerEmptyLinesFolder},
        {"viewer-empty-map", "baseline", &Fixture::viewerEmptyMapFolder},
    };
    for (const ViewerFile& file : kFiles) {
        const auto measure = [folder = file.folder](benchmark::State& state) {
            MeasureProbe(state, "view", SharedFixture().*folder);
        };
        const std::string key = file.key;
        benchmark::RegisterBenchmark((key + "/" + file.role).c_str(), measure)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((key + "-memory/" + file.role).c_str(), measure)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The whole process, its output thrown away as a pipe to a reader that keeps
// up would; fails unless it ends with status 0.
double RunCliList(const std::filesystem::path& folder)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = QUELLMIR_CLI;
    std::string folderName = folder.string();
    char dashC[] = "-C";
    char list[] = "list";
    char format[] = "--format";
    char tsv[] = "tsv";
    char* childArgs[] = {program.data(), dashC, folderName.data(), list, format, tsv, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, childArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::system_error(spawned, std::generic_category(), program);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("quellmir-cli list failed");
    }
    return seconds;
}

void BM_CliList(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            state.SetIterationTime(RunCliList(SharedFixture().folder));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_CliList)->Name("cli-list/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CliListCoreSearch(benchmark::State& state)
{
    test_support::CurrentDirectory here(SharedFixture().folder);
    const std::vector<maps::MapEntry> entries = maps::ListFolder(".").maps;
    const maps::MapSearch defaults;
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps::SearchMaps(entries, defaults));
    }
}
BENCHMARK(BM_CliListCoreSearch)->Name("cli-list/baseline")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
