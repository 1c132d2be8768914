// SPDX-License-Identifier: MIT
// list [FILTERS] [--format text|tsv|json]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/commands.h"
#include "cli/filters.h"
#include "cli/output.h"

namespace cli {

namespace {

struct Row {
    std::string file;
    maps::MapStatus status = maps::MapStatus::Disabled;
    std::optional<MapFacts> facts;  // empty for a map that cannot be read
    std::optional<std::uintmax_t> bytes;
    std::string error;
};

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

// Output goes out in pieces of this size as the maps are read, so that a
// folder of a million maps is never held whole as text.
constexpr std::size_t kOutputPiece = 64 * 1024;
// Room for a typical row at once, so that its fields need no reallocation.
constexpr std::size_t kRowBytes = 192;

// One line of the tab-separated list, appended field by field: a folder of
// 10,000 maps would otherwise cost a dozen temporary strings a line.
void AppendTsvRow(std::string& text, const Row& row)
{
    static const MapFacts none;
    const MapFacts& facts = row.facts ? *row.facts : none;
    const auto field = [&text](std::string_view value) {
        AppendEscaped(text, value);
        text += '\t';
    };
    field(row.file);
    field(StatusWord(row.status));
    field(facts.name);
    field(facts.terrain);
    field(facts.size);
    field(facts.sizeClass);
    if (row.bytes)
        text += std::to_string(*row.bytes);
    text += '\t';
    AppendEscaped(text, row.error);
    text += '\n';
}

// File names that are not UTF-8 keep valid JSON: "file" shows them with
// replacement marks, and "file_hex" carries their bytes exactly. Control
// characters are \u escapes, so the values are exact and steer nothing.
nlohmann::json JsonObject(const Row& row)
{
    nlohmann::json map = {{"file", row.file}, {"status", StatusWord(row.status)}};
    if (!maps::IsValidUtf8(row.file))
        map["file_hex"] = Hex(row.file);
    if (row.facts) {
        map["name"] = row.facts->name;
        map["terrain"] = row.facts->terrain;
        map["size"] = row.facts->size;
        map["class"] = row.facts->sizeClass;
    }
    if (row.bytes)
        map["bytes"] = *row.bytes;
    if (!row.error.empty())
        map["error"] = row.error;
    return map;
}

// One element of the JSON array, as the array's own dump with an indent of
// two would write it but for the separator before it: dumped alone, then
// indented one level. No string of a dump holds a raw line break, so every
// line break starts a line.
std::string JsonElement(const Row& row)
{
    const std::string object = JsonText(JsonObject(row));
    std::string text;
    text.reserve(object.size() + object.size() / 8);
    for (std::size_t i = 0; i + 1 < object.size(); ++i) {  // not its final line feed
        text += object[i];
        if (object[i] == '\n')
            text += "  ";
    }
    return text;
}

std::string Table(const std::vector<Row>& rows);

// Writes the rows out as they come, in the chosen format; the text table,
// whose columns are as wide as their widest cell, holds its rows to the end.
class RowWriter {
public:
    RowWriter(std::ostream& out, std::string format) : out_(out), format_(std::move(format))
    {
        if (format_ == "tsv")
            text_ = "file\tstatus\tname\tterrain\tsize\tclass\tbytes\terror\n";
        else if (format_ == "json")
            text_ = "[";
    }

    // Whether a row goes out as soon as it comes, as the text RowText makes.
    bool Streams() const { return format_ != "text"; }

    // A row's own text in a streamed format; safe on any thread.
    std::string RowText(const Row& row) const
    {
        if (format_ == "json")
            return JsonElement(row);
        std::string text;
        text.reserve(kRowBytes);
        AppendTsvRow(text, row);
        return text;
    }

    void Add(Row row)
    {
        if (Streams())
            AddText(RowText(row));
        else
            table_.push_back(std::move(row));
    }

    // A row as RowText made it.
    void AddText(std::string_view rowText)
    {
        if (format_ == "json")
            text_ += rows_++ == 0 ? "\n  " : ",\n  ";
        text_ += rowText;
        if (text_.size() >= kOutputPiece) {
            out_ << text_;
            text_.clear();
        }
    }

    void End()
    {
        if (format_ == "json")
            text_ += rows_ == 0 ? "]\n" : "\n]\n";
        else if (format_ == "text")
            text_ = Table(table_);
        out_ << text_;
        text_.clear();
    }

private:
    std::ostream& out_;
    const std::string format_;
    std::string text_;
    std::size_t rows_ = 0;
    std::vector<Row> table_;
};

// Columns as wide as their widest cell, counted in characters.
std::size_t Width(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Table(const std::vector<Row>& rows)
{
    std::vector<std::vector<std::string>> cells = {{"FILE", "STATUS", "NAME", "TERRAIN", "SIZE", "BYTES"}};
    for (const Row& row : rows) {
        const std::string bytes = row.bytes ? GroupedDigits(*row.bytes) : std::string();
        const std::string status = StatusCaption(row.status);
        if (row.facts)
            cells.push_back({Escaped(row.file), status, Escaped(row.facts->name), Escaped(row.facts->terrain),
                             Escaped(row.facts->size + " (" + row.facts->sizeClass + ")"), bytes});
        else
            cells.push_back({Escaped(row.file), status, "(cannot be read)", "", "", bytes});
    }
    std::vector<std::size_t> widths(cells.front().size(), 0);
    for (const auto& line : cells)
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], Width(line[i]));
    std::string text;
    for (const auto& line : cells) {
        std::string out;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const std::string padding(widths[i] - Width(line[i]), ' ');
            // Byte counts line up on their last digit.
            out += i + 1 == line.size() ? padding + line[i] : line[i] + padding + "  ";
        }
        text += out + '\n';
    }
    return text;
}

class ListCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        filters_.Define(command);
        command.add_option("--format", format_, "text (a table, the default), tsv or json")
            ->check(CLI::IsMember({"text", "tsv", "json"}))
            ->option_text("text|tsv|json");
    }

    int Run(Context& context) override
    {
        const maps::MapSearch search = filters_.Search();
        // Without a status filter the search reads the listing as it is, so
        // its readers may read the maps while the folder is being listed.
        std::optional<maps::ReadersAhead> readersAhead;
        if (filters_.ByStatusKeepsAll())
            readersAhead.emplace(search);
        else
            readersAhead.emplace();
        const std::vector<maps::MapEntry> listing = filters_.ByStatus(ListMaps());
        bool partly = false;
        RowWriter writer(context.out, format_);
        // Nearly every row is of a readable match whose size the search took
        // as it opened the map: the readers make its text, and the visitor
        // only writes it out. Any other row may need a look of its own or a
        // message, which keep to the visitor's thread and its order.
        maps::SearchPreparer prepare;
        if (writer.Streams()) {
            prepare = [&writer](const maps::SearchResult& result) {
                if (!result.header || !result.matched || !result.bytes)
                    return std::string();
                return writer.RowText(Row{result.fileName, maps::StatusOf(result.fileName), FactsOf(*result.header),
                                          result.bytes, {}});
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
                row.status = maps::StatusOf(result.fileName);
                if (!result.header) {
                    Report(context, result.error);
                    partly = true;
                    // With a filter that reads maps, one that cannot be read is no match.
                    if (filters_.ReadsMaps())
                        return;
                    row.error = std::move(result.error);
                } else if (!result.matched) {
                    return;
                } else {
                    row.facts = FactsOf(*result.header);
                }
                row.bytes = SizeOf(result, row.facts.has_value(), context, partly);
                row.file = std::move(result.fileName);
                writer.Add(std::move(row));
            },
            prepare);
        writer.End();
        return partly ? kPartlyDone : kDone;
    }

private:
    Filters filters_;
    std::string format_ = "text";
};

}  // namespace

std::unique_ptr<Command> MakeListCommand()
{
    return std::make_unique<ListCommand>();
}

}  // namespace cli
