// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/system.h"
#include "maps/maps.h"

namespace cli {

namespace {

constexpr CommandEntry kCommands[] = {
    {"list", "List the folder's maps, or those the filters choose", MakeListCommand},
    {"show", "Show each named map's attributes", MakeShowCommand},
    {"enable", "Enable the named maps, all maps or those the filters choose", MakeEnableCommand},
    {"disable", "Disable the named maps, all maps or those the filters choose", MakeDisableCommand},
    {"save", "Write the set of enabled maps to FILE or standard output", MakeSaveCommand},
    {"apply", "Make the enabled maps exactly the set in FILE", MakeApplyCommand},
    {"check", "Report maps that need attention", MakeCheckCommand},
    {"view", "Write a map's whole text", MakeViewCommand},
    {"import", "Import maps from map files, folders and packs, replacing nothing", MakeImportCommand},
};

// Gives the caller's current directory back however the command ends.
class CurrentDirectoryGuard {
public:
    CurrentDirectoryGuard() : saved_(std::filesystem::current_path(error_)) {}
    ~CurrentDirectoryGuard()
    {
        std::error_code ignored;
        if (!error_)
            std::filesystem::current_path(saved_, ignored);
    }
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    std::error_code error_;
    std::filesystem::path saved_;
};

}  // namespace

int Run(int argc, const char* const* argv, Context& context)
{
    CLI::App app("Lists, shows, enables and disables the map files of a folder.", "quellmir-cli");
    app.set_version_flag("--version", "quellmir-cli 1.00");
    std::string folder;
    app.add_option("-C", folder, "Work in DIR instead of the current directory")->option_text("DIR");
    app.require_subcommand(1);

    std::vector<std::unique_ptr<Command>> commands;
    std::vector<CLI::App*> subcommands;
    for (const CommandEntry& entry : kCommands) {
        commands.push_back(entry.make());
        subcommands.push_back(app.add_subcommand(entry.name, entry.description));
        commands.back()->Define(*subcommands.back());
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are no errors; every other parse error is a usage error.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error, context.out, context.err);
        Report(context, error.what());
        context.err << "Run \"quellmir-cli --help\" for the commands and \"quellmir-cli COMMAND --help\" for one.\n";
        return kNothingDone;
    }

    CurrentDirectoryGuard restore;
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::current_path(PathOf(folder), error);
        if (error) {
            Report(context, "Cannot enter the folder \"" + folder + "\": " + error.message() + ".");
            return kNothingDone;
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!subcommands[i]->parsed())
            continue;
        try {
            return commands[i]->Run(context);
        } catch (const maps::MapError& error) {
            Report(context, error.what());
        } catch (const NothingDone& error) {
            Report(context, error.what());
        }
        return kNothingDone;
    }
    return kNothingDone;
}

}  // namespace cli
