// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/descriptor_buffer.h"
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

// The number of one-character insertions, deletions and changes between a and b.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The first argument that is neither an option nor -C's folder, when it
// names no command: CLI11 would only say that a command is required.
const char* UnknownCommand(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-C") {
            ++i;
            continue;
        }
        if (argument.starts_with('-'))
            continue;
        const bool known = std::any_of(std::begin(kCommands), std::end(kCommands),
                                       [&](const CommandEntry& entry) { return argument == entry.name; });
        return known ? nullptr : argv[i];
    }
    return nullptr;
}

const char* NearestCommand(std::string_view typed)
{
    const auto nearest = std::min_element(std::begin(kCommands), std::end(kCommands),
                                          [&](const CommandEntry& a, const CommandEntry& b) {
                                              return EditDistance(typed, a.name) < EditDistance(typed, b.name);
                                          });
    return nearest->name;
}

// The status once the output is flushed: output that could not be written
// is a failure, not a success. A closed pipe ends a command that renames
// nothing silently, as the signal it would have died of.
int Finish(Context& context, int status, bool renames)
{
    context.out.flush();
    if (context.out)
        return status;
    const int error = WriteErrorOf(context.out);
    if (error == EPIPE && !renames)
        return kNothingDone;
    Report(context, std::string("Cannot write standard output: ") +
                        (error != 0 ? std::strerror(error) : "the output stream failed") + ".");
    return context.renamed ? kPartlyDone : kNothingDone;
}

// What the take-back of a killed change did, in a few lines of messages.
void ReportRecovered(Context& context, const maps::InterruptedChange& change)
{
    if (change.undone.empty() && change.kept.empty() && change.temporariesRemoved == 0)
        return;
    std::string what = "A change of this folder was killed midway";
    if (!change.host.empty())
        what += " (on \"" + Excerpt(change.host) + "\")";
    what += "; it was taken back: " + std::to_string(change.undone.size()) +
            (change.undone.size() == 1 ? " rename undone" : " renames undone");
    if (change.temporariesRemoved > 0)
        what += ", " + std::to_string(change.temporariesRemoved) +
                (change.temporariesRemoved == 1 ? " unfinished file removed" : " unfinished files removed");
    Report(context, what + ".");
    for (const std::string& kept : change.kept)
        Report(context, "\"" + Excerpt(kept) + "\" was changed by another program since, and stays as it is.");
}

int RunCommand(const char* name, Command& command, Context& context)
{
    if (command.Renames())
        IgnoreBrokenPipe();
    int status = kNothingDone;
    try {
        // Only a command that changes the folder takes back a killed change.
        if (command.Renames())
            if (const std::optional<maps::InterruptedChange> change = maps::RecoverInterruptedChange())
                ReportRecovered(context, *change);
        status = command.Run(context);
    } catch (const maps::MapError& error) {
        Report(context, error.what());
    } catch (const NothingDone& error) {
        Report(context, error.what());
    } catch (const std::exception& error) {
        Report(context, std::string("Cannot finish \"") + name + "\": " + error.what() + ".");
    }
    if (status == kNothingDone && context.renamed)
        status = kPartlyDone;
    return Finish(context, status, command.Renames());
}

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

    const char* const help =
        "Run \"quellmir-cli --help\" for the commands and \"quellmir-cli COMMAND --help\" for one.\n";
    if (const char* unknown = UnknownCommand(argc, argv)) {
        Report(context, std::string("Unknown command \"") + unknown + "\"; did you mean \"" +
                            NearestCommand(unknown) + "\"?");
        context.err << help;
        return kNothingDone;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are no errors; every other parse error is a usage error.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return Finish(context, app.exit(error, context.out, context.err), false);
        Report(context, error.what());
        context.err << help;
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
        if (subcommands[i]->parsed())
            return RunCommand(kCommands[i].name, *commands[i], context);
    }
    return kNothingDone;
}

}  // namespace cli
