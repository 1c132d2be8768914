// SPDX-License-Identifier: MIT
// The windows over a folder of 10,000 maps, against the core or the
// operating system doing the same work: the search window's run and "Enable
// All"; and, in the running program, the main window constructed and shown
// with 10,000 maps against an empty folder. At scale: the main window shown
// over 1,000,000 maps, less its showing over an empty folder, against the
// core's listing of them; and the search window's "All matches" run over
// 100,000 maps that all match, against quellmir-cli listing them.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bare_file_ops.h"
#include "child_process.h"
#include "main/form1.h"
#include "map_generator.h"
#include "maps/maps.h"
#include "page_cache.h"
#include "support/current_directory.h"
#include "support/scratch_folder.h"
#include "search/form3.h"
#include "shared/application.h"
#include "window_driver.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kFolderMaps = 10'000;

// Every map disabled: "Enable All" has work for all of them, and the search
// and the start-up list them as any others.
struct Fixture {
    test_support::ScratchFolder scratch;
    std::filesystem::path folder = scratch.MakeSubfolder("maps");
    std::filesystem::path emptyFolder = scratch.MakeSubfolder("empty");
    std::vector<std::string> names =
        bench::GenerateMapFolder(folder, kFolderMaps, bench::GeneratedStatus::Disabled);

    Fixture() { bench::FlushFileSystems(); }
};

const Fixture& SharedFixture()
{
    static const Fixture fixture;
    return fixture;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the click on "Search" to the results view shown with at least
// `matches` entries.
void MeasureSearchWindow(benchmark::State& state, const std::filesystem::path& folder, int matches)
{
    test_support::CurrentDirectory here(folder);
    Form1 form1;
    bench::ShowAndSettle(form1);
    Form3& form3 = bench::SearchWindow(form1);
    QAction& clearReferences = bench::MenuAction(form1, "FA_Menu");
    for (auto _ : state) {
        if (bench::InResultsView(form1)) {
            clearReferences.trigger();
            bench::Settle();
        }
        bench::ShowAndSettle(form3);
        const auto start = Clock::now();
        bench::RunAllMatchesSearch(form3);
        state.SetIterationTime(SecondsSince(start));
        if (bench::ResultCount(form1) < matches || !bench::InResultsView(form1)) {
            state.SkipWithError("the search did not end in the results view with every match");
            break;
        }
    }
}

void BM_SearchWindowAllMatches(benchmark::State& state)
{
    MeasureSearchWindow(state, SharedFixture().folder, 2);
}
BENCHMARK(BM_SearchWindowAllMatches)->Name("search-window/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CoreSearch(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    const std::vector<maps::MapEntry> entries = bench::RegularFileEntries(fixture.names);
    const maps::MapSearch defaults;
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps::SearchMaps(entries, defaults));
    }
}
BENCHMARK(BM_CoreSearch)->Name("search-window/baseline")->Unit(benchmark::kMillisecond);

std::string Enabled(const std::string& name)
{
    return maps::NameForStatus(name, maps::MapStatus::Enabled);
}

// Puts every map back to disabled; fails when one was not enabled, since the
// figure would then have measured less than the whole job.
bool DisableAgain(const std::vector<std::string>& names)
{
    try {
        for (const std::string& name : names) {
            bench::RenameNoReplace(Enabled(name), name);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void BM_EnableAll(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    Form1 form1;
    bench::ShowAndSettle(form1);
    QAction& enableAll = bench::MenuAction(form1, "FE_Menu");
    for (auto _ : state) {
        const auto start = Clock::now();
        enableAll.trigger();
        bench::Settle();
        state.SetIterationTime(SecondsSince(start));

        if (!DisableAgain(fixture.names)) {
            state.SkipWithError("\"Enable All\" left maps disabled");
            break;
        }
        form1.ScreenCheck();
        bench::Settle();
    }
}
BENCHMARK(BM_EnableAll)->Name("enable-all/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenameLoop(benchmark::State& state)
{
    const Fixture& fixture = SharedFixture();
    test_support::CurrentDirectory here(fixture.folder);
    std::vector<std::string> enabledNames;
    for (const std::string& name : fixture.names) {
        enabledNames.push_back(Enabled(name));
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < fixture.names.size(); ++i) {
            bench::RenameNoReplace(fixture.names[i], enabledNames[i]);
        }
        state.SetIterationTime(SecondsSince(start));
        DisableAgain(fixture.names);
    }
}
BENCHMARK(BM_RenameLoop)->Name("enable-all/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);

// Constructed and shown until it has painted; taking it down is not timed.
void MeasureStartUp(benchmark::State& state, const std::filesystem::path& folder)
{
    test_support::CurrentDirectory here(folder);
    for (auto _ : state) {
        const auto start = Clock::now();
        auto form1 = std::make_unique<Form1>();
        bench::ShowAndSettle(*form1);
        state.SetIterationTime(SecondsSince(start));
        form1.reset();
        bench::Settle();
    }
}

void BM_StartUpFullFolder(benchmark::State& state)
{
    MeasureStartUp(state, SharedFixture().folder);
}
BENCHMARK(BM_StartUpFullFolder)->Name("form1-shown/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpEmptyFolder(benchmark::State& state)
{
    MeasureStartUp(state, SharedFixture().emptyFolder);
}
BENCHMARK(BM_StartUpEmptyFolder)->Name("form1-shown/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);

// `count` small maps, made once for the run and only when a figure asks.
const std::filesystem::path& SmallMaps(std::size_t count, bench::Matching matching)
{
    static test_support::ScratchFolder scratch;
    static std::map<std::pair<std::size_t, bench::Matching>, std::filesystem::path> folders;
    auto [at, made] = folders.try_emplace({count, matching});
    if (made) {
        at->second = scratch.MakeSubfolder("maps-" + std::to_string(count) + "-" +
                                           std::to_string(static_cast<int>(matching)));
        bench::GenerateSmallMapFolder(at->second, count, matching);
        bench::FlushFileSystems();
    }
    return at->second;
}

const std::filesystem::path& MillionMaps()
{
    return SmallMaps(1'000'000, bench::Matching::MostMaps);
}

double SecondsToShowForm1(const std::filesystem::path& folder)
{
    test_support::CurrentDirectory here(folder);
    const auto start = Clock::now();
    auto form1 = std::make_unique<Form1>();
    bench::ShowAndSettle(*form1);
    const double seconds = SecondsSince(start);
    form1.reset();
    bench::Settle();
    return seconds;
}

// What the entries add to the showing: the empty folder's showing in the
// same iteration is taken off.
void BM_StartUpMillion(benchmark::State& state)
{
    const std::filesystem::path& folder = MillionMaps();
    for (auto _ : state) {
        const double empty = SecondsToShowForm1(SharedFixture().emptyFolder);
        state.SetIterationTime(SecondsToShowForm1(folder) - empty);
    }
}
BENCHMARK(BM_StartUpMillion)->Name("list-start-up-1m/figure")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ListFolderMillion(benchmark::State& state)
{
    const std::string folder = MillionMaps().string();
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(maps::ListFolder(folder));
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BM_ListFolderMillion)->Name("list-start-up-1m/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);

const std::filesystem::path& EveryMapMatches()
{
    return SmallMaps(100'000, bench::Matching::EveryMap);
}

void BM_SearchWindowHundredThousand(benchmark::State& state)
{
    MeasureSearchWindow(state, EveryMapMatches(), 100'000);
}
BENCHMARK(BM_SearchWindowHundredThousand)
    ->Name("search-results-100k/figure")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Warm: a run before each timed one fills the cache, whatever ran before.
void BM_CliListHundredThousand(benchmark::State& state)
{
    const std::vector<std::string> arguments{"list", "--format", "tsv"};
    for (auto _ : state) {
        try {
            bench::RunChild(PEAK_MEMORY, QUELLMIR_CLI, arguments, EveryMapMatches());
            state.SetIterationTime(bench::RunChild(PEAK_MEMORY, QUELLMIR_CLI, arguments, EveryMapMatches()).seconds);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_CliListHundredThousand)
    ->Name("search-results-100k/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
