// SPDX-License-Identifier: MIT
// save [FILE]
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"
#include "cli/set_file.h"

namespace cli {

namespace {

// Gathers the names of the enabled maps, turns them into one set text and sends it to standard
// output or a file; a name the text cannot hold is reported and changes the exit code, while the
// others are still written.
class SaveCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("FILE", fileName_, "The set file to write; standard output when absent or \"-\"");
    }

    int Run(Context& context) override
    {
        std::vector<std::string> enabled;
        for (const maps::MapEntry& map : ListMaps())
            if (maps::StatusOf(map.fileName) == maps::MapStatus::Enabled)
                enabled.push_back(map.fileName);
        // Filled by SetText with the names it leaves out of the text; one entry is enough for
        // kPartlyDone.
        std::vector<std::string> leftOut;
        const std::string text = maps::SetText(enabled, std::nullopt, leftOut);
        for (const std::string& name : leftOut)
            Report(context, "Cannot save \"" + name + "\" in a set: its name holds a line feed.");
        const bool partly = !leftOut.empty();
        // A set is read by apply, not by a terminal, which only shows it.
        if (fileName_ == "-")
            context.out << (context.outIsTerminal ? ShownOnTerminal(text) : text);
        else
            WriteSetFile(fileName_, text);
        return partly ? kPartlyDone : kDone;
    }

private:
    // Starting as "-" lets an absent FILE take the same branch in Run as an explicit "-".
    std::string fileName_ = "-";
};

}  // namespace

std::unique_ptr<Command> MakeSaveCommand()
{
    return std::make_unique<SaveCommand>();
}

}  // namespace cli
