// SPDX-License-Identifier: MIT
// A map as list and show write it, one row a map, in each of their formats:
// a table, tab-separated values, a JSON array, JSON lines, or file names.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/output.h"
#include "maps/maps.h"

namespace cli {

enum class Format { Text, Tsv, Json, Jsonl, Names };

// The --format words, in the order the help gives them: "text", "tsv",
// "json", "jsonl", and "names" where `names`.
std::vector<std::string> FormatWords(bool names);
Format FormatNamed(const std::string& word);

struct Row {
    std::string file;
    maps::MapStatus status = maps::MapStatus::Disabled;
    std::optional<MapFacts> facts;  // empty for a map that cannot be read
    std::optional<std::uintmax_t> bytes;
    std::string error;
    // JSON's alone, of a readable map: the width and height as numbers where
    // they are (maps::SizeNumber), and the words of --size and --terrain
    // that choose the map, where one does.
    std::optional<std::uint64_t> width;
    std::optional<std::uint64_t> height;
    const char* sizeFilter = nullptr;
    const char* terrainFilter = nullptr;
};

// Writes the rows out as they come, in the chosen format; the text table,
// whose columns are as wide as their widest cell, holds its rows to the end.
// Names are those of a set file (SetLine), one a line, or each followed by a
// NUL byte with `nul`; on a terminal they are shown escaped.
class RowWriter {
public:
    RowWriter(Context& context, Format format, bool nul = false);

    // Whether a row goes out as soon as it comes, as the text RowText makes.
    bool Streams() const { return format_ != Format::Text; }

    // The row of a readable map, with what its format wants of the header.
    Row ReadableRow(std::string file, const maps::MapHeader& header, std::optional<std::uintmax_t> bytes) const;

    // A row's own text in a streamed format; safe on any thread. Empty for a
    // row that only Add may write (a name that no line can hold).
    std::string RowText(const Row& row) const;

    void Add(Row row);
    // A row as RowText made it.
    void AddText(std::string_view rowText);
    void End();

    // Whether a row could not be written: a name with a line feed as a line.
    bool Partly() const { return partly_; }

private:
    void Put(std::string_view text);

    Context& context_;
    const Format format_;
    const bool nul_;
    std::string text_;
    std::size_t rows_ = 0;
    std::vector<Row> table_;
    bool partly_ = false;
};

}  // namespace cli
