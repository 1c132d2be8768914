// SPDX-License-Identifier: MIT
// show MAP...
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"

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

// Prints one block for a named map and carries on after one that fails. A failure anywhere,
// whether noted by NamedMaps or caught in the loop, turns the result into kPartlyDone, while
// blocks already printed stay.
class ShowCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("MAP", names_, "Map file names of the folder")->required();
    }

    int Run(Context& context) override
    {
        bool partly = false;
        bool first = true;
        for (const maps::MapEntry& map : NamedMaps(ListMaps(), names_, context, partly)) {
            try {
                // Finished before anything is printed, so a map that throws leaves no stray
                // separator behind.
                const std::string block = Attributes(map.fileName);
                // The blank line depends on what was printed, not on the position: when the first
                // map fails and the second succeeds, the output still starts with a block.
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
};

}  // namespace

std::unique_ptr<Command> MakeShowCommand()
{
    return std::make_unique<ShowCommand>();
}

}  // namespace cli
