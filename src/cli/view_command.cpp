// SPDX-License-Identifier: MIT
// view MAP
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"

namespace cli {

namespace {

// On a terminal each line shows its control characters, as every other
// output does; the line feeds stay, as the text's own layout.
std::string ForTerminal(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        AppendEscaped(shown, text.substr(start, end - start));
        if (end < text.size())
            shown += '\n';
        start = end + 1;
    }
    return shown;
}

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
                const std::string text = maps::WithLineFeeds(
                    maps::Windows1252ToUtf8(maps::ReadMapText(map.fileName, maps::kMaxMapTextBytes)));
                context.out << (context.outIsTerminal ? ForTerminal(text) : text);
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
