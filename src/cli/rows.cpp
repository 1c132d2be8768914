// SPDX-License-Identifier: MIT
#include "cli/rows.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/filters.h"
#include "cli/set_file.h"

namespace cli {

namespace {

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

template <typename T>
nlohmann::json OrNull(const std::optional<T>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json OrNull(const char* word)
{
    return word ? nlohmann::json(word) : nlohmann::json(nullptr);
}

// File names that are not UTF-8 keep valid JSON: "file" shows them with
// replacement marks, and "file_hex" carries their bytes exactly. Control
// characters are \u escapes, so the values are exact and steer nothing.
// The keys of --format json as they always were, and those it gained: a
// readable map has its header's keys, width and height and the filter
// words among them, each null where it does not apply; one that cannot be
// read has none of them, nor a readable one "error".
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
        map["width"] = OrNull(row.width);
        map["height"] = OrNull(row.height);
        map["size_filter"] = OrNull(row.sizeFilter);
        map["terrain_filter"] = OrNull(row.terrainFilter);
    }
    if (row.bytes)
        map["bytes"] = *row.bytes;
    if (!row.error.empty())
        map["error"] = row.error;
    return map;
}

// JSON lines: every object has every key, null where a value could not be
// read or does not apply.
nlohmann::json JsonLineObject(const Row& row)
{
    const auto fact = [&row](std::string MapFacts::*member) {
        return row.facts ? nlohmann::json((*row.facts).*member) : nlohmann::json(nullptr);
    };
    return {
        {"file", row.file},
        {"file_hex", maps::IsValidUtf8(row.file) ? nlohmann::json(nullptr) : nlohmann::json(Hex(row.file))},
        {"status", StatusWord(row.status)},
        {"name", fact(&MapFacts::name)},
        {"terrain", fact(&MapFacts::terrain)},
        {"size", fact(&MapFacts::size)},
        {"class", fact(&MapFacts::sizeClass)},
        {"width", OrNull(row.width)},
        {"height", OrNull(row.height)},
        {"size_filter", OrNull(row.sizeFilter)},
        {"terrain_filter", OrNull(row.terrainFilter)},
        {"bytes", OrNull(row.bytes)},
        {"error", row.error.empty() ? nlohmann::json(nullptr) : nlohmann::json(row.error)},
    };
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

}  // namespace

std::vector<std::string> FormatWords(bool names)
{
    std::vector<std::string> words = {"text", "tsv", "json", "jsonl"};
    if (names)
        words.push_back("names");
    return words;
}

Format FormatNamed(const std::string& word)
{
    if (word == "tsv")
        return Format::Tsv;
    if (word == "json")
        return Format::Json;
    if (word == "jsonl")
        return Format::Jsonl;
    if (word == "names")
        return Format::Names;
    return Format::Text;
}

RowWriter::RowWriter(Context& context, Format format, bool nul) : context_(context), format_(format), nul_(nul)
{
    if (format_ == Format::Tsv)
        text_ += "file\tstatus\tname\tterrain\tsize\tclass\tbytes\terror\n";
    else if (format_ == Format::Json)
        text_ += '[';
}

Row RowWriter::ReadableRow(std::string file, const maps::MapHeader& header,
                           std::optional<std::uintmax_t> bytes) const
{
    const maps::MapStatus status = maps::StatusOf(file);
    Row row;
    row.file = std::move(file);
    row.status = status;
    row.facts = FactsOf(header);
    row.bytes = bytes;
    if (format_ == Format::Json || format_ == Format::Jsonl) {
        // The filters' own reading of the header, the core's.
        row.width = maps::SizeNumber(header.width);
        row.height = maps::SizeNumber(header.height);
        if (const std::optional<maps::SizeKind> size = maps::SizeKindOf(maps::SizeText(header.width, header.height)))
            row.sizeFilter = SizeWord(*size);
        if (const std::optional<maps::TerrainKind> terrain = maps::TerrainKindOf(header.theater))
            row.terrainFilter = TerrainWord(*terrain);
    }
    return row;
}

std::string RowWriter::RowText(const Row& row) const
{
    switch (format_) {
    case Format::Json:
        return JsonElement(row);
    case Format::Jsonl:
        return JsonText(JsonLineObject(row), -1);
    case Format::Names:
        if (nul_)
            return row.file + '\0';
        if (row.file.find('\n') != std::string::npos)
            return {};
        return maps::SetLine(row.file);
    case Format::Tsv:
    case Format::Text:
        break;
    }
    std::string text;
    text.reserve(kRowBytes);
    AppendTsvRow(text, row);
    return text;
}

void RowWriter::Add(Row row)
{
    if (!Streams()) {
        table_.push_back(std::move(row));
        return;
    }
    const std::string text = RowText(row);
    if (text.empty()) {
        Report(context_, "Cannot list \"" + row.file +
                             "\" as a line: its name holds a line feed (-0 writes names apart with NUL bytes).");
        partly_ = true;
        return;
    }
    AddText(text);
}

void RowWriter::AddText(std::string_view rowText)
{
    if (format_ == Format::Json)
        text_ += rows_++ == 0 ? "\n  " : ",\n  ";
    text_ += rowText;
    if (text_.size() >= kOutputPiece) {
        Put(text_);
        text_.clear();
    }
}

void RowWriter::End()
{
    if (format_ == Format::Json)
        text_ += rows_ == 0 ? "]\n" : "\n]\n";
    else if (format_ == Format::Text)
        text_ = Table(table_);
    Put(text_);
    text_.clear();
}

void RowWriter::Put(std::string_view text)
{
    // Names are written as they are, for a script, but never steer a
    // terminal: there each piece is shown as save shows a set.
    if (format_ == Format::Names && context_.outIsTerminal)
        context_.out << ShownOnTerminal(text);
    else
        context_.out << text;
}

}  // namespace cli
