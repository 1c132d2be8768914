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
                maps::WriteMapText(map.fileName, maps::kMaxMapTextBytes, [&context](std::string_view piece) {
                    context.out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                });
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
