// SPDX-License-Identifier: MIT
// view MAP
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"

namespace cli {

namespace {

class ViewCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("MAP", name_, "A map file name of the folder")->required();
    }

    int Run(Context& context) override
    {
        bool partly = false;
        for (const maps::MapEntry& map : NamedMaps(ListMaps(), {name_}, context, partly)) {
            try {
                // A terminal is shown the text with its controls made visible,
                // which wants it whole; anything else takes it as it is made.
                std::string shown;
                maps::WriteMapText(map.fileName, maps::kMaxMapTextBytes, [&](std::string_view piece) {
                    if (context.outIsTerminal)
                        shown += piece;
                    else
                        context.out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                });
                if (context.outIsTerminal)
                    context.out << ShownOnTerminal(shown);
            } catch (const maps::MapError& error) {
                Report(context, error.what());
                partly = true;
            }
        }
        return partly ? kPartlyDone : kDone;
    }

private:
    std::string name_;
};

}  // namespace

std::unique_ptr<Command> MakeViewCommand()
{
    return std::make_unique<ViewCommand>();
}

}  // namespace cli
