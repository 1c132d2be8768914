// SPDX-License-Identifier: MIT
// show MAP... [--format text|tsv|json|jsonl]
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"
#include "cli/rows.h"

namespace cli {

namespace {

// The lines the main window's attributes panel shows; nothing of a map that
// cannot be read, so no half block is printed.
std::string Attributes(const std::string& fileName)
{
    const std::uintmax_t bytes = maps::MapFileSize(fileName);
    const maps::MapHeader header = maps::ReadMapHeader(fileName);
    // Thrown as a MapError so that Run reports it and goes on to the next map.
    if (header.theater.empty())
        throw maps::MapError("Cannot show map \"" + fileName + "\": its theater is empty, so it has no terrain.");
    const MapFacts facts = FactsOf(header);
    return "File name: " + Escaped(fileName) + "\nName: " + Escaped(facts.name) + "\nTerrain: " +
           Escaped(facts.terrain) + "\nSize: " + Escaped(facts.size) + " (" + facts.sizeClass + ")\nFile size: " + GroupedDigits(bytes) + " bytes\nStatus: " +
           StatusCaption(maps::StatusOf(fileName)) + "\n";
}

// The row list gives the map, read here: a map that cannot be read has its
// error, and its byte count where it is known.
Row RowOf(const RowWriter& writer, const std::string& fileName, Context& context)
{
    std::optional<std::uintmax_t> bytes;
    try {
        bytes = maps::MapFileSize(fileName);
        return writer.ReadableRow(fileName, maps::ReadMapHeader(fileName), bytes);
    } catch (const maps::MapError& error) {
        Report(context, error.what());
        Row row;
        row.file = fileName;
        row.status = maps::StatusOf(fileName);
        row.bytes = bytes;
        row.error = error.what();
        return row;
    }
}

class ShowCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("MAP", names_, "Map file names of the folder, or their stems")->required();
        command.add_option("--format", format_, "text (the attributes panel's lines, the default), tsv, json or jsonl")
            ->check(CLI::IsMember(FormatWords(false)))
            ->option_text("text|tsv|json|jsonl");
    }

    int Run(Context& context) override
    {
        bool partly = false;
        const std::vector<maps::MapEntry> named = NamedMaps(ListMaps(), names_, context, partly);
        const Format format = FormatNamed(format_);
        if (format != Format::Text) {
            // The rows list writes, a map that cannot be read among them.
            RowWriter writer(context, format);
            for (const maps::MapEntry& map : named) {
                Row row = RowOf(writer, map.fileName, context);
                partly = partly || !row.error.empty();
                writer.Add(std::move(row));
            }
            writer.End();
            return partly ? kPartlyDone : kDone;
        }
        bool first = true;
        for (const maps::MapEntry& map : named) {
            try {
                const std::string block = Attributes(map.fileName);
                context.out << (first ? "" : "\n") << block;
                first = false;
            } catch (const maps::MapError& error) {
                Report(context, error.what());
                partly = true;
            }
        }
        return partly ? kPartlyDone : kDone;
    }

private:
    std::vector<std::string> names_;
    std::string format_ = "text";
};

}  // namespace

std::unique_ptr<Command> MakeShowCommand()
{
    return std::make_unique<ShowCommand>();
}

}  // namespace cli
