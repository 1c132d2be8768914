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
#include "maps/system.h"

namespace cli {

namespace {

// help [COMMAND]: what "--help" prints, or what "COMMAND --help" does.
class HelpCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        // The parent is the program's app, through which Run reaches the other commands' help.
        app_ = command.get_parent();
        command.add_option("COMMAND", topic_, "The command whose help to print");
    }

    // An unknown name right after "help" is refused before parsing. One that still gets here makes
    // get_subcommand throw, which RunCommand reports.
    int Run(Context& context) override
    {
        // The program's help as "--help" prints it: app_->help() would give
        // this command's, the one parsed.
        if (topic_.empty())
            context.out << app_->get_formatter()->make_help(app_, app_->get_name(), CLI::AppFormatMode::Normal);
        else
            context.out << app_->get_subcommand(topic_)->help(app_->get_name());
        return kDone;
    }

private:
    CLI::App* app_ = nullptr;
    std::string topic_;
};

std::unique_ptr<Command> MakeHelpCommand()
{
    return std::make_unique<HelpCommand>();
}

// Registration, the check for unknown names and the suggestions all read this table. Run builds
// its two vectors in the same order, so index i means the same command in all three.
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
    {"help", "Print this help, or a command's (\"help list\")", MakeHelpCommand},
};

// Gives the caller's current directory back however the command ends.
class CurrentDirectoryGuard {
public:
    // If the current directory cannot be read, error_ stays set and the destructor restores
    // nothing.
    CurrentDirectoryGuard() : saved_(std::filesystem::current_path(error_)) {}
    // Failure to go back is ignored, since the error_code overload reports it without throwing out
    // of a destructor.
    ~CurrentDirectoryGuard()
    {
        std::error_code ignored;
        if (!error_)
            std::filesystem::current_path(saved_, ignored);
    }
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    // Must stay declared before saved_: members are initialised in this order, and saved_'s
    // initialiser writes to error_. Swapped, it would write to an object not yet constructed, and
    // the error would then be wiped.
    std::error_code error_;
    std::filesystem::path saved_;
};

// The number of one-character insertions, deletions and changes between a and b.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // One row of the distance table is enough: before pass i, row[j] is the distance between the
    // first i - 1 characters of a and the first j of b. "lst" against "list" ends at 1, for one
    // insertion.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Each cell needs the old value to its upper left, which the row has already overwritten
        // by then; diagonal carries it from column to column.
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

bool IsCommand(std::string_view name)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [&](const CommandEntry& entry) { return name == entry.name; });
}

// The arguments up to the command, which CLI11 is not given: each -C's
// folder in order (as git, each relative to the one before), and the
// program's own flags, which it is.
struct Leading {
    std::vector<std::string> folders;
    std::vector<const char*> arguments;  // for CLI11: argv[0], the flags, the command and what follows it
    std::string unknownOption;           // the first option before the command that is none of the program's
    bool folderMissing = false;          // a last -C without its folder
};

// Stops at the command or at the first argument it cannot accept. "-C a -Cb --version list -x"
// gives the folders "a" and "b", and the arguments argv[0], "--version", "list" and "-x". The
// argument pointers are argv's own, so argv must outlive the result.
Leading SplitLeading(int argc, const char* const* argv)
{
    Leading leading;
    leading.arguments.push_back(argv[0]);
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Tested before the "-C" prefix below, which would match a bare "-C" too and take an empty
        // folder from it.
        if (argument == "-C") {
            if (i + 1 == argc) {
                leading.folderMissing = true;
                return leading;
            }
            leading.folders.emplace_back(argv[++i]);
        } else if (argument.starts_with("-C")) {
            leading.folders.emplace_back(argument.substr(2));
        } else if (argument == "-h" || argument == "--help" || argument == "-V" || argument == "--version") {
            leading.arguments.push_back(argv[i]);
        } else if (argument == "--") {
            // Drops the "--" itself, so "-- list" is parsed as "list".
            ++i;
            break;
        } else if (argument.starts_with('-') && argument != "-") {
            leading.unknownOption = argument;
            return leading;
        } else {
            break;
        }
    }
    // Copied without a look: options after the command are CLI11's to judge.
    for (; i < argc; ++i)
        leading.arguments.push_back(argv[i]);
    return leading;
}

// The command CLI11 was parsing, null before any.
const CLI::App* ParsedCommand(const CLI::App& app)
{
    // The filter goes over the registered subcommands, so it also finds the one whose parsing
    // ended in an error.
    const std::vector<const CLI::App*> parsed =
        app.get_subcommands([](const CLI::App* command) { return command->parsed(); });
    return parsed.empty() ? nullptr : parsed.front();
}

// "Usage: quellmir-cli list [OPTIONS]", with its line feed.
std::string UsageLine(const CLI::Formatter& formatter, const CLI::App& app, const CLI::App* command)
{
    if (!command)
        return formatter.make_usage(&app, app.get_name());
    return formatter.make_usage(command, app.get_name() + " " + command->get_name());
}

const char* NearestCommand(std::string_view typed)
{
    // A tie goes to the command listed first in the table. There is no upper limit, so even a
    // far-off word gets a suggestion. "shwo" is 2 from "show", as swapped letters count as two
    // changes.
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
    // Buffered output may fail only when it is written, so the stream is judged after the flush.
    context.out.flush();
    if (context.out)
        return status;
    const int error = WriteErrorOf(context.out);
    if (error == EPIPE && !renames)
        return kNothingDone;
    Report(context, std::string("Cannot write standard output: ") +
                        (error != 0 ? maps::ErrorText(error) : "the output stream failed") + ".");
    // The command's own status is dropped here: what counts is whether a rename was made before
    // the output failed.
    return context.renamed ? kPartlyDone : kNothingDone;
}

// What the take-back of a killed change did, in a few lines of messages.
void ReportRecovered(Context& context, const maps::InterruptedChange& change)
{
    // Nothing was undone, kept or removed, so there is nothing to tell.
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
    // Done before the first rename, so that a reader that closes the pipe causes a write error for
    // Finish to handle, not a signal that kills the program between two renames.
    if (command.Renames())
        IgnoreBrokenPipe();
    // Stands whenever something below throws, the take-back included.
    int status = kNothingDone;
    try {
        // Only a command that changes the folder takes back a killed change.
        if (command.Renames())
            if (const std::optional<maps::InterruptedChange> change = maps::RecoverInterruptedChange())
                ReportRecovered(context, *change);
        // Runs after the take-back, so the command lists and plans from the restored folder. If
        // the take-back throws, the command does not run at all.
        status = command.Run(context);
    } catch (const maps::MapError& error) {
        Report(context, error.what());
    } catch (const NothingDone& error) {
        Report(context, error.what());
    } catch (const std::exception& error) {
        // Other exceptions know nothing of the command, so its name is added; the two kinds above
        // are reported in their own words.
        Report(context, std::string("Cannot finish \"") + name + "\": " + error.what() + ".");
    }
    // A command that throws after its first rename still has the starting status, which would
    // wrongly say that the folder is untouched.
    if (status == kNothingDone && context.renamed)
        status = kPartlyDone;
    return Finish(context, status, command.Renames());
}

}  // namespace

// Checks the leading arguments by hand, lets CLI11 parse the rest, enters the folders and runs the
// one command parsed. Usage errors are answered before any folder is entered.
int Run(int argc, const char* const* argv, Context& context)
{
    CLI::App app("Lists, shows, enables and disables the map files of a folder.", "quellmir-cli");
    app.set_version_flag("-V,--version", "quellmir-cli 1.00");
    const auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("SUBCOMMAND", "COMMAND");
    app.formatter(formatter);
    // Taken before CLI11 parses (SplitLeading); defined for the help alone.
    std::string shownFolder;
    app.add_option("-C", shownFolder,
                   "Work in DIR instead of the current directory; each further -C is taken from the one before")
        ->option_text("DIR");
    app.require_subcommand(1);

    // Define binds options to fields of these objects, so their addresses must hold until parsing
    // is over. The vector may move its pointers as it grows, but the commands stay where they are.
    std::vector<std::unique_ptr<Command>> commands;
    std::vector<CLI::App*> subcommands;
    for (const CommandEntry& entry : kCommands) {
        commands.push_back(entry.make());
        subcommands.push_back(app.add_subcommand(entry.name, entry.description)->group("Commands"));
        commands.back()->Define(*subcommands.back());
    }

    const char* const help =
        "Run \"quellmir-cli --help\" for the commands and \"quellmir-cli COMMAND --help\" for one.\n";
    const Leading leading = SplitLeading(argc, argv);
    if (!leading.unknownOption.empty() || leading.folderMissing) {
        Report(context, leading.folderMissing ? "option '-C' needs a folder"
                                              : "unknown option '" + leading.unknownOption + "'");
        context.err << UsageLine(*formatter, app, nullptr) << help;
        return kNothingDone;
    }
    // Only argv[0] is left, as when nothing or just "-C DIR" was given.
    if (leading.arguments.size() == 1) {
        Report(context, "A command is required");
        context.err << UsageLine(*formatter, app, nullptr) << help;
        return kNothingDone;
    }
    // The command, and the one "help" names.
    for (std::size_t at = 1; at < leading.arguments.size(); ++at) {
        const std::string_view argument = leading.arguments[at];
        if (argument.starts_with('-'))
            continue;
        // "help shwo" is checked at both words, so the suggestion is for "shwo". Other commands'
        // arguments may be file names and are not checked.
        const bool named = at + 1 < leading.arguments.size() && argument == "help";
        const char* const unknown = !IsCommand(argument) ? leading.arguments[at]
                                    : named && !std::string_view(leading.arguments[at + 1]).starts_with('-') &&
                                            !IsCommand(leading.arguments[at + 1])
                                        ? leading.arguments[at + 1]
                                        : nullptr;
        if (unknown) {
            Report(context, std::string("Unknown command \"") + unknown + "\"; did you mean \"" +
                                NearestCommand(unknown) + "\"?");
            context.err << help;
            return kNothingDone;
        }
        // Only the first argument that is no option can be the command.
        break;
    }
    try {
        app.parse(static_cast<int>(leading.arguments.size()), leading.arguments.data());
    } catch (const CLI::ParseError& error) {
        // Help and the version are no errors; every other parse error is a usage error.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return Finish(context, app.exit(error, context.out, context.err), false);
        const CLI::App* const parsed = ParsedCommand(app);
        // Leftover arguments belong to the command being parsed, or to the program if none was
        // reached.
        const std::vector<std::string> extras = parsed ? parsed->remaining() : app.remaining();
        // Only a leftover that looks like an option gets this message, with the usage line of the
        // command it was given to. A lone "-" is an ordinary argument and falls through to CLI11's
        // own text.
        if (dynamic_cast<const CLI::ExtrasError*>(&error) && !extras.empty() && extras.front().starts_with('-') &&
            extras.front() != "-") {
            Report(context, "unknown option '" + extras.front() + "'");
            context.err << UsageLine(*formatter, app, parsed) << help;
            return kNothingDone;
        }
        Report(context, error.what());
        context.err << help;
        return kNothingDone;
    }

    // Help needs no folder, so it runs before any is entered and works even when a -C names one
    // that does not exist.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (subcommands[i]->parsed() && std::string_view(kCommands[i].name) == "help")
            return RunCommand(kCommands[i].name, *commands[i], context);
    }
    // Made before the first folder is entered; each return below then restores the directory, also
    // when a later -C fails.
    CurrentDirectoryGuard restore;
    for (const std::string& folder : leading.folders) {
        // An empty folder changes nothing, as with git's -C.
        if (folder.empty())
            continue;
        std::error_code error;
        // Changes the process's directory at once, which is what makes the next relative folder
        // start from here: "-C a -C b" ends in "a/b", while an absolute folder starts afresh.
        std::filesystem::current_path(maps::PathOf(folder), error);
        if (error) {
            Report(context, "Cannot enter the folder \"" + folder + "\": " + error.message() + ".");
            return kNothingDone;
        }
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (subcommands[i]->parsed())
            return RunCommand(kCommands[i].name, *commands[i], context);
    }
    // Not expected to be reached: require_subcommand(1) makes the parse fail when no command is
    // given.
    return kNothingDone;
}

}  // namespace cli
