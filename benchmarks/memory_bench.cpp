// Peak memory, each figure and baseline in a child process of its own: the
// 10,000-map search against the start-up in an empty folder, and a 1 GiB file
// without a line break against a typical map.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "map_generator.h"
#include "scratch_folder.h"

// Each benchmark hands MeasurePeak a job name and a path from one shared fixture. MeasurePeak has
// ProbePeakBytes spawn the probe program, which prints its own peak in KiB on a pipe, and stores
// the result in bytes as the "peak_bytes" counter. The figure and baseline of a pair share a name
// up to the slash. The counter is the result here, not the time, so each runs for one iteration.
extern char** environ;

namespace {

constexpr std::size_t kFolderMaps = 10'000;
constexpr off_t kLongLineBytes = off_t{1} << 30;
const std::string kTypicalMap = "typical.mpr";

struct Fixture {
    // Must stay the first member: the paths below are initialised from it, in order of
    // declaration, before the constructor body fills them.
    bench::ScratchFolder scratch;
    std::filesystem::path folder = scratch.MakeSubfolder("maps");
    std::filesystem::path emptyFolder = scratch.MakeSubfolder("empty");
    std::filesystem::path longLineMap = scratch.path() / "long-line.mpr";

    Fixture()
    {
        bench::GenerateMapFolder(folder, kFolderMaps, bench::GeneratedStatus::Mixed);
        bench::WriteTypicalMap(scratch.path(), kTypicalMap);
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
    // Built on the first call, so the maps are written once, by whichever benchmark runs first,
    // and then shared by the rest.
    static const Fixture fixture;
    return fixture;
}

// Runs the probe with a job and its argument; returns the peak it reports.
double ProbePeakBytes(const std::string& job, const std::string& argument)
{
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy that dup2 puts on its standard
    // output does not inherit the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = PEAK_MEMORY_PROBE;
    char* childArgs[] = {program.data(), const_cast<char*>(job.c_str()), const_cast<char*>(argument.c_str()),
                         nullptr};
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, childArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the read loop below would never see the end of
    // the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawn returns the error number itself, so errno is not used here.
        throw std::system_error(spawned, std::generic_category(), program);
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    // Reads to the end before waiting, so a child with much to print cannot block on a full pipe
    // while the parent waits for it.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        throw std::runtime_error("the probe failed at " + job + " " + argument);
    }
    // A printed 5120 becomes 5,242,880 bytes.
    return std::stod(output) * 1024.0;
}

void MeasurePeak(benchmark::State& state, const std::string& job, const std::filesystem::path& argument)
{
    for (auto _ : state) {
        try {
            state.counters["peak_bytes"] = ProbePeakBytes(job, argument.string());
        } catch (const std::exception& error) {
            // Puts the failure in the report under this benchmark, so the others can still run.
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_SearchPeak(benchmark::State& state)
{
    MeasurePeak(state, "search", SharedFixture().folder);
}
BENCHMARK(BM_SearchPeak)->Name("search-memory/figure")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpPeak(benchmark::State& state)
{
    // The empty folder leaves the cost of the program and its window, to be set against the search
    // over the full folder.
    MeasurePeak(state, "start-up", SharedFixture().emptyFolder);
}
BENCHMARK(BM_StartUpPeak)->Name("search-memory/baseline")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LongLinePeak(benchmark::State& state)
{
    MeasurePeak(state, "read-header", SharedFixture().longLineMap);
}
BENCHMARK(BM_LongLinePeak)->Name("long-line-memory/figure")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TypicalMapPeak(benchmark::State& state)
{
    // The same job as for the long-line file, so the two peaks differ only by the file read.
    MeasurePeak(state, "read-header", SharedFixture().scratch.path() / kTypicalMap);
}
BENCHMARK(BM_TypicalMapPeak)->Name("long-line-memory/baseline")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
