// SPDX-License-Identifier: MIT
// quellmir-cli import of a zip of 10,000 maps, whole process, against bsdtar
// extracting the same zip into an empty folder of the same file system
// followed by sync -f on it: the same bytes unpacked and put on the disk,
// without the checks, the temporary files and the renames. The zip is read
// once first, so both find it in the page cache.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <vector>

#include "map_generator.h"
#include "page_cache.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace {

constexpr std::size_t kPackMaps = 10'000;

// Runs the command (found on PATH) to its end, its output thrown away; the
// seconds it took. Throws unless it ends with status 0.
double RunCommand(std::vector<std::string> command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::system_error(spawned, std::generic_category(), command.front());
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " failed");
    return seconds;
}

struct Fixture {
    test_support::ScratchFolder scratch;
    std::filesystem::path pack = scratch.path() / "pack.zip";

    Fixture()
    {
        const std::filesystem::path maps = scratch.MakeSubfolder("pack");
        bench::GenerateMapFolder(maps, kPackMaps, bench::GeneratedStatus::Mixed);
        RunCommand({"bsdtar", "-a", "-cf", pack.string(), "-C", maps.string(), "."});
        std::filesystem::remove_all(maps);
        RunCommand({"bsdtar", "-tf", pack.string()});  // warm
        bench::FlushFileSystems();
    }
};

const Fixture& SharedFixture()
{
    static const Fixture fixture;
    return fixture;
}

// Each run unpacks into a fresh empty folder, made and removed untimed.
template <typename Unpack>
void MeasureUnpack(benchmark::State& state, Unpack unpack)
{
    for (auto _ : state) {
        try {
            const Fixture& fixture = SharedFixture();
            const std::filesystem::path folder = fixture.scratch.MakeSubfolder("into");
            state.SetIterationTime(unpack(fixture.pack.string(), folder.string()));
            std::filesystem::remove_all(folder);
            bench::FlushFileSystems();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_CliImport(benchmark::State& state)
{
    MeasureUnpack(state, [](const std::string& pack, const std::string& folder) {
        return RunCommand({QUELLMIR_CLI, "-C", folder, "import", pack});
    });
}
BENCHMARK(BM_CliImport)->Name("import/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BsdtarExtract(benchmark::State& state)
{
    MeasureUnpack(state, [](const std::string& pack, const std::string& folder) {
        return RunCommand({"bsdtar", "-x", "-f", pack, "-C", folder}) + RunCommand({"sync", "-f", folder});
    });
}
BENCHMARK(BM_BsdtarExtract)->Name("import/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
