// SPDX-License-Identifier: MIT
// Reads the JSON results of the benchmark programs and prints one Markdown
// table: each figure beside its baseline from the same run, the ratio (or the
// extra memory) and whether it meets its target. Exits 1 when one does not.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Merges the runs of all result files into one map of samples keyed "name/role", then walks a
// fixed list of figures and prints a row for each. main calls ReadResults for every path before
// the first row, since a figure and its baseline may come from different files. PrintRow looks up
// both samples, lets Unusable rule out those with nothing to compare, and judges medians or paired
// ratios by the figure's Target. The rows' results together give the exit status; a usage error or
// an unreadable file gives 2 instead.
enum class Target {
    Ratio,         // figure / baseline at most `limit`
    AbsoluteTime,  // figure at most `limit` nanoseconds; the ratio is shown only
    ExtraMemory,   // figure - baseline at most `limit` MiB
    MemoryRatio,   // figure's peak memory / baseline's at most `limit`
    BytesPerEntry, // (figure - baseline) memory at rest / `entries` at most `limit` bytes
    None,          // shown for what it tells; no target
};

// The rows below fill these fields by position, so their order matters. PrintRow appends "/figure"
// or "/baseline" to a key to find its sample. A row that leaves out the last two fields uses its
// own baseline and has 0 entries, so a BytesPerEntry row must set `entries`, which is divided by.
struct Figure {
    const char* key;
    const char* label;
    const char* baselineLabel;
    Target target;
    double limit;
    const char* baselineKey = nullptr;  // another figure's baseline, when not its own
    double entries = 0;                 // what BytesPerEntry divides by
};

// Memory held at rest, the job done, above the same without the entries.
constexpr Figure AtRestPerEntry(const char* key, const char* label, const char* baselineLabel, double entries)
{
    // 100 is the limit in bytes an entry. The null key keeps the baseline under the figure's own
    // key.
    return {key, label, baselineLabel, Target::BytesPerEntry, 100, nullptr, entries};
}

// Opening a map: within a quarter of a second whatever its lines, and at
// most three times the file's size above the viewer of an empty map.
constexpr Figure ViewerOpening(const char* key, const char* label)
{
    // 2.5e8 ns is the quarter of a second. The rows made here share one baseline sample,
    // "viewer-empty-map/baseline", which is shown but does not decide the result.
    return {key, label, "the same, an empty map", Target::AbsoluteTime, 2.5e8, "viewer-empty-map"};
}

// The memory half of the viewer's targets: three times a 16 MiB map gives the limit of 48, in MiB.
// These rows share a baseline too, under a key of its own.
constexpr Figure ViewerPeak(const char* key, const char* label)
{
    return {key, label, "the same, an empty map", Target::ExtraMemory, 48, "viewer-empty-map-memory"};
}

constexpr Figure kFigures[] = {
    {"read-header", "ReadMapHeader, one typical map", "fstatat, open, read 4 KiB, close", Target::Ratio, 1.3},
    {"core-search", "core search loop, 10,000 maps, warm cache", "bare loop to the 5th [Map] line", Target::Ratio,
     1.3},
    {"cold-search", "core search loop, 10,000 maps, cold cache", "first 4 KiB of each with 16 threads, cold",
     Target::Ratio, 1.3},
    {"cold-search-unhinted", "the same without the read-ahead", "first 4 KiB of each with 16 threads, cold",
     Target::None, 0, "cold-search"},
    {"search-window", "search window, All matches, 10,000 maps", "core search loop", Target::Ratio, 1.2},
    {"enable-all", "Enable All, 10,000 maps, renames + refresh", "renameat2 loop", Target::Ratio, 1.5},
    {"start-up", "start-up to Form1 shown, 10,000 maps", "the same, empty folder", Target::Ratio, 1.5},
    {"form1-shown", "Form1 constructed and shown in a running program, 10,000 maps", "the same, empty folder",
     Target::None, 0},
    {"wildcard", "WildcardMatch, 20 \"*a\" then \"b\", 10,000 a", "\"*\" on the same text", Target::AbsoluteTime,
     1e6},
    {"cli-list", "quellmir-cli list --format tsv, 10,000 maps, whole process", "core search loop", Target::Ratio, 1.3},
    {"import", "quellmir-cli import, zip of 10,000 maps, whole process", "bsdtar -x of the same zip, then sync -f",
     Target::Ratio, 1.5},
    {"search-memory", "peak memory, 10,000-map search", "empty-folder start-up", Target::ExtraMemory, 20},
    {"long-line-memory", "peak memory, 1 GiB without a line break", "a typical map", Target::ExtraMemory, 8},
    ViewerOpening("viewer-one-line", "viewer, 16 MiB in one line, whole process"),
    ViewerOpening("viewer-lines", "viewer, 16 MiB in 200,000 lines, whole process"),
    ViewerOpening("viewer-short-lines", "viewer, 16 MiB in 1.9 million lines, whole process"),
    ViewerOpening("viewer-empty-lines", "viewer, 16 MiB of empty lines (16.8 million), whole process"),
    ViewerPeak("viewer-one-line-memory", "peak memory, viewer, 16 MiB in one line"),
    ViewerPeak("viewer-lines-memory", "peak memory, viewer, 16 MiB in 200,000 lines"),
    ViewerPeak("viewer-short-lines-memory", "peak memory, viewer, 16 MiB in 1.9 million lines"),
    ViewerPeak("viewer-empty-lines-memory", "peak memory, viewer, 16 MiB of empty lines"),
    {"list-warm-10k", "quellmir-cli list --format tsv, 10,000 maps of 1 KB, warm", "reads_floor, a thread a core",
     Target::Ratio, 1.3},
    {"list-warm-100k", "the same, 100,000 maps", "reads_floor, a thread a core", Target::Ratio, 1.3},
    {"list-cold-10k", "the same, 10,000 maps, cold cache", "reads_floor, 16 threads, cold", Target::Ratio, 1.3},
    {"list-bindfs-warm", "the same through bindfs (FUSE), 10,000 maps, warm", "reads_floor, a thread a core",
     Target::Ratio, 1.3},
    {"list-bindfs-cold", "the same through bindfs, cold cache", "reads_floor, 16 threads, cold", Target::Ratio,
     1.3},
    {"list-memory-200k", "peak memory, list --format tsv, 200,000 maps", "reads_floor", Target::MemoryRatio, 2},
    {"list-memory-tsv", "peak memory, list --format tsv, 1,000,000 maps", "reads_floor", Target::MemoryRatio, 2},
    {"list-memory-json", "peak memory, list --format json, 1,000,000 maps", "reads_floor", Target::MemoryRatio, 2,
     "list-memory-tsv"},
    {"listing-1m", "ListFolder, 1,000,000 maps", "readdir keeping each name", Target::Ratio, 1.5},
    {"listing-per-name", "ListFolder, time a name at 1,000,000 maps", "the same at 100,000", Target::Ratio, 1.2},
    {"view-16mib", "quellmir-cli view, 16 MiB map of CRLF lines, whole process", "cat of the same",
     Target::Ratio, 2},
    {"list-start-up-1m", "Form1 shown in a running program, 1,000,000 maps, less the same in an empty folder",
     "ListFolder of the same maps", Target::Ratio, 1.3},
    AtRestPerEntry("list-rest-memory", "memory at rest, Form1 shown, 100,000 maps", "the same, empty folder",
                   100'000),
    {"search-results-100k", "search window, All matches, 100,000 maps, Search to the results view",
     "quellmir-cli list --format tsv of them, warm, whole process", Target::Ratio, 1.3},
    AtRestPerEntry("results-rest-memory", "memory at rest, All matches listing 100,000 maps",
                   "Form1 shown in the same folder", 100'000),
};

// The runs of one key, in the order they were read. The memory vectors grow only for runs that
// report the counter, so their sizes can differ from that of `nanoseconds`. One failed run sets
// `error`, which makes the whole sample unusable even when other runs succeeded.
struct Sample {
    std::vector<double> nanoseconds;
    std::vector<double> peakBytes;
    std::vector<double> residentBytes;  // at rest
    QString error;
};

// Sorts its own copy, so the caller's run order, which Paired depends on, is kept. The values must
// not be empty; PrintRow makes sure of that through Unusable. {3, 1, 2} gives 2 and {4, 1, 3, 2}
// gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A unit not listed here is taken to be nanoseconds already. 1.5 with "ms" gives 1.5e6.
double ToNanoseconds(double value, const QString& unit)
{
    if (unit == "us") return value * 1e3;
    if (unit == "ms") return value * 1e6;
    if (unit == "s") return value * 1e9;
    return value;
}

// "search-window/figure/manual_time" -> "search-window/figure".
QString RunKey(const QString& runName)
{
    // Keeping two parts drops whatever options the benchmark library appends, so the result equals
    // the key PrintRow builds.
    return runName.section('/', 0, 1);
}

// Adds to what `samples` already holds, so runs of one key from several files join in one sample.
// Returns false, with the reason on stderr, when the file cannot be opened or parsed. A valid
// document without a "benchmarks" array adds nothing and still returns true.
bool ReadResults(const QString& path, QMap<QString, Sample>& samples)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (document.isNull()) {
        std::fprintf(stderr, "cannot parse %s: %s\n", qPrintable(path), qPrintable(parseError.errorString()));
        return false;
    }
    for (const QJsonValue& value : document.object().value("benchmarks").toArray()) {
        const QJsonObject run = value.toObject();
        // Repeated benchmarks also report aggregates such as their mean; taken as runs, these
        // would distort the median and the pairing.
        if (run.value("run_type").toString() != "iteration") {
            continue;
        }
        // Creates the sample at first sight, before the error check, so a benchmark that only
        // failed shows its error rather than "not run".
        Sample& sample = samples[RunKey(run.value("run_name").toString())];
        if (run.value("error_occurred").toBool()) {
            sample.error = run.value("error_message").toString();
            continue;
        }
        // For a benchmark with manual timing, real_time holds the time it set itself.
        sample.nanoseconds.push_back(
            ToNanoseconds(run.value("real_time").toDouble(), run.value("time_unit").toString()));
        if (run.contains("peak_bytes")) {
            sample.peakBytes.push_back(run.value("peak_bytes").toDouble());
        }
        if (run.contains("resident_bytes")) {
            sample.residentBytes.push_back(run.value("resident_bytes").toDouble());
        }
    }
    return true;
}

QString FormatTime(double ns)
{
    if (ns < 1e3) return QString::number(ns, 'f', 0) + " ns";
    if (ns < 1e6) return QString::number(ns / 1e3, 'f', 2) + " µs";
    if (ns < 1e9) return QString::number(ns / 1e6, 'f', 2) + " ms";
    return QString::number(ns / 1e9, 'f', 2) + " s";
}

QString FormatMiB(double bytes)
{
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + " MiB";
}

// A benchmark that cannot run here says why with this prefix; its row is
// shown as skipped and does not count as missed.
bool Skipped(const QString& problem)
{
    return problem.startsWith("skipped");
}

// What a target reads of a sample.
const std::vector<double>& Measured(const Sample& sample, Target target)
{
    // The default covers Ratio, AbsoluteTime and None. A new memory target needs a case here and a
    // place in PrintRow's `memory`, or it would be judged by its times.
    switch (target) {
    case Target::ExtraMemory:
    case Target::MemoryRatio: return sample.peakBytes;
    case Target::BytesPerEntry: return sample.residentBytes;
    default: return sample.nanoseconds;
    }
}

// The problem with a sample, or nothing when it can be used.
std::optional<QString> Unusable(const Sample* sample, Target target)
{
    if (!sample) return QString("not run");
    // The text of a skip is passed on unchanged, as PrintRow tests its prefix again.
    if (!sample->error.isEmpty()) return Skipped(sample->error) ? sample->error : "error: " + sample->error;
    // Reached when the runs succeeded but none reported the counter this target reads.
    if (Measured(*sample, target).empty()) return QString("no result");
    return std::nullopt;
}

// The median is judged; low and high only show the spread.
struct PairedRatios {
    double median, low, high;
};

// The ratios of the figure's runs to the baseline's, run by run (of what
// `measured` reads of them); nothing when their counts differ or there is
// only one of each.
std::optional<PairedRatios> Paired(const std::vector<double>& figure, const std::vector<double>& baseline)
{
    if (figure.size() != baseline.size() || figure.size() < 2)
        return std::nullopt;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < figure.size(); ++i)
        ratios.push_back(figure[i] / baseline[i]);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    return PairedRatios{Median(ratios), *low, *high};
}

// One row of the table; returns whether the target is met.
bool PrintRow(const Figure& figure, const QMap<QString, Sample>& samples)
{
    const bool memory = figure.target == Target::ExtraMemory || figure.target == Target::MemoryRatio
        || figure.target == Target::BytesPerEntry;
    const auto find = [&](const char* key, const char* role) -> const Sample* {
        auto it = samples.constFind(QString(key) + "/" + role);
        return it == samples.constEnd() ? nullptr : &*it;
    };
    const Sample* measured = find(figure.key, "figure");
    const Sample* baseline = find(figure.baselineKey ? figure.baselineKey : figure.key, "baseline");
    QString value, base, ratio, target, verdict;
    bool met = false;
    std::optional<QString> problem = Unusable(measured, figure.target);
    if (!problem) problem = Unusable(baseline, figure.target);
    if (problem) {
        value = *problem;
        met = Skipped(*problem);
        verdict = met ? "skipped" : "MISSED";
    } else if (memory) {
        const double peak = Median(Measured(*measured, figure.target));
        const double basePeak = Median(Measured(*baseline, figure.target));
        value = FormatMiB(peak);
        base = FormatMiB(basePeak);
        ratio = (peak >= basePeak ? "+" : "") + FormatMiB(peak - basePeak);
        if (figure.target == Target::BytesPerEntry) {
            const double perEntry = (peak - basePeak) / figure.entries;
            ratio += ", " + QString::number(perEntry, 'f', 0) + " B an entry";
            target = "at most " + QString::number(figure.limit) + " B an entry";
            met = perEntry <= figure.limit;
        } else if (figure.target == Target::MemoryRatio) {
            // Runs alternated with their floor pair up as times do.
            double judged = peak / basePeak;
            ratio = QString::number(judged, 'f', 2);
            if (const std::optional<PairedRatios> pairs = Paired(measured->peakBytes, baseline->peakBytes)) {
                judged = pairs->median;
                ratio = QString::number(pairs->median, 'f', 2) + " (" + QString::number(pairs->low, 'f', 2) + "–" +
                        QString::number(pairs->high, 'f', 2) + ")";
            }
            target = "at most " + QString::number(figure.limit, 'f', 1) + "x";
            met = judged <= figure.limit;
        } else {
            target = "at most +" + QString::number(figure.limit) + " MiB";
            met = peak - basePeak <= figure.limit * 1024 * 1024;
        }
    } else {
        const double time = Median(measured->nanoseconds);
        const double baseTime = Median(baseline->nanoseconds);
        value = FormatTime(time);
        base = FormatTime(baseTime);
        ratio = QString::number(time / baseTime, 'f', 2);
        // Runs alternated with their floor pair up by their order: the
        // median of the pairs' ratios, with their range, stands against the
        // target, as a swing of the disk slows both runs of a pair alike.
        double judged = time / baseTime;
        if (const std::optional<PairedRatios> pairs = Paired(measured->nanoseconds, baseline->nanoseconds)) {
            judged = pairs->median;
            ratio = QString::number(pairs->median, 'f', 2) + " (" + QString::number(pairs->low, 'f', 2) + "–" +
                    QString::number(pairs->high, 'f', 2) + ")";
        }
        if (figure.target == Target::Ratio) {
            target = "at most " + QString::number(figure.limit, 'f', 1);
            met = judged <= figure.limit;
        } else if (figure.target == Target::AbsoluteTime) {
            target = "under " + FormatTime(figure.limit);
            met = time < figure.limit;
        } else {
            target = "none";
            met = true;
            verdict = "-";
        }
    }
    if (verdict.isEmpty()) verdict = met ? "OK" : "MISSED";
    std::printf("| %s | %s | %s: %s | %s | %s | %s |\n", figure.label, qPrintable(value), figure.baselineLabel,
                qPrintable(base), qPrintable(ratio), qPrintable(target), qPrintable(verdict));
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: %s RESULTS.json...\n", argv[0]);
        return 2;
    }
    QMap<QString, Sample> samples;
    for (const QString& path : paths) {
        // Stops before the table's heading is printed, so a bad file never leaves half a table on
        // stdout.
        if (!ReadResults(path, samples)) {
            return 2;
        }
    }
    std::printf("| figure | time or memory | baseline | ratio | target | result |\n");
    std::printf("|---|---|---|---|---|---|\n");
    bool allMet = true;
    for (const Figure& figure : kFigures) {
        // PrintRow stands first because && would otherwise stop calling it after the first miss,
        // and the later rows would not be printed.
        allMet = PrintRow(figure, samples) && allMet;
    }
    return allMet ? 0 : 1;
}
