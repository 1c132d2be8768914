// SPDX-License-Identifier: MIT
// list [FILTERS] [--format text|tsv|json|jsonl|names] [-0]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>

#include "cli/commands.h"
#include "cli/filters.h"
#include "cli/output.h"
#include "cli/rows.h"
#include "cli/system.h"

namespace cli {

namespace {

// A folder whose own size says it holds more than some 30,000 entries
// (CurrentFolderBytes) is large: its run holds fewer maps read while it is
// listed, and grows its heaps in small steps, since what a run costs before
// its maps weighs against the floor there, while a folder of 10,000 maps
// keeps the reads and steps that make it quick.
constexpr std::uintmax_t kLargeFolderBytes = 1 << 20;
constexpr std::size_t kLargeFolderEarlyReads = 4096;

// The search's own, taken as it opened the map; only a map it could not open
// needs a look of its own. Unknown when it cannot be taken; only a map read a
// moment ago needs that reported, as the others' messages already are.
std::optional<std::uintmax_t> SizeOf(const maps::SearchResult& result, bool wasRead, Context& context,
                                     bool& partly)
{
    if (result.bytes)
        return result.bytes;
    try {
        return maps::MapFileSize(result.fileName);
    } catch (const maps::MapError& error) {
        if (wasRead) {
            Report(context, error.what());
            partly = true;
        }
        return std::nullopt;
    }
}

class ListCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        filters_.Define(command);
        command.add_option("--format", format_, "text (a table, the default), tsv, json, jsonl or names")
            ->check(CLI::IsMember(FormatWords(true)))
            ->option_text("text|tsv|json|jsonl|names");
        command.add_flag("-0,--null", null_, "With --format names, each name followed by a NUL byte, for xargs -0");
    }

    int Run(Context& context) override
    {
        const Format format = FormatNamed(format_);
        if (null_ && format != Format::Names)
            throw NothingDone("-0 (--null) goes with --format names.");
        const maps::MapSearch search = filters_.Search();
        RowWriter writer(context, format, null_);
        // Names alone, chosen by the file names alone, read no map: the
        // enabled ones are what save writes.
        if (format == Format::Names && !filters_.ReadsMaps()) {
            for (maps::MapEntry& map : filters_.ByStatus(ListMaps())) {
                Row row;
                row.file = std::move(map.fileName);
                writer.Add(std::move(row));
            }
            writer.End();
            return writer.Partly() ? kPartlyDone : kDone;
        }
        // Without a status filter the search reads the listing as it is, so
        // its readers may read the maps while the folder is being listed.
        const bool large = CurrentFolderBytes() >= kLargeFolderBytes;
        if (large)
            GrowMemoryInSmallSteps();
        std::optional<maps::ReadersAhead> readersAhead;
        if (filters_.ByStatusKeepsAll())
            readersAhead.emplace(search, large ? kLargeFolderEarlyReads : maps::ReadersAhead::kMostEarlyReads);
        else
            readersAhead.emplace();
        const std::vector<maps::MapEntry> listing = filters_.ByStatus(ListMaps());
        bool partly = false;
        // Nearly every row is of a readable match whose size the search took
        // as it opened the map: the readers make its text, and the visitor
        // only writes it out. Any other row may need a look of its own or a
        // message, which keep to the visitor's thread and its order.
        maps::SearchPreparer prepare;
        if (writer.Streams()) {
            prepare = [&writer](const maps::SearchResult& result) {
                if (!result.header || !result.matched || !result.bytes)
                    return std::string();
                return writer.RowText(writer.ReadableRow(result.fileName, *result.header, result.bytes));
            };
        }
        maps::VisitSearchResults(
            listing, search,
            [&](maps::SearchResult& result, std::size_t) {
                if (!result.prepared.empty()) {
                    writer.AddText(result.prepared);
                    return;
                }
                Row row;
                if (!result.header) {
                    Report(context, result.error);
                    partly = true;
                    // With a filter that reads maps, one that cannot be read is no match.
                    if (filters_.ReadsMaps())
                        return;
                    row.status = maps::StatusOf(result.fileName);
                    row.error = std::move(result.error);
                } else if (!result.matched) {
                    return;
                } else {
                    row = writer.ReadableRow({}, *result.header, {});
                }
                row.bytes = SizeOf(result, row.facts.has_value(), context, partly);
                row.status = maps::StatusOf(result.fileName);
                row.file = std::move(result.fileName);
                writer.Add(std::move(row));
            },
            prepare);
        writer.End();
        return partly || writer.Partly() ? kPartlyDone : kDone;
    }

private:
    Filters filters_;
    std::string format_ = "text";
    bool null_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeListCommand()
{
    return std::make_unique<ListCommand>();
}

}  // namespace cli
