// SPDX-License-Identifier: MIT
// enable|disable (MAP... | --all | FILTERS) [--dry-run]
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/filters.h"
#include "cli/output.h"

namespace cli {

namespace {

// Enables or disables maps of the folder by renaming their files; one class serves both commands,
// which differ only in the wanted status. Run turns the selection into a list of maps, drops those
// that already have that status and collects the other renames in a plan, which Rename then
// carries out through callbacks. A dry run prints the renames instead and leaves the plan empty. A
// map that fails is reported and sets partly, which the helpers share by reference, and the exit
// code follows from it. Define has to bind the options before Run reads the members they fill.
class StatusCommand : public Command {
public:
    explicit StatusCommand(maps::MapStatus wanted) : wanted_(wanted) {}

    void Define(CLI::App& command) override
    {
        command.add_option("MAP", names_, "Map file names of the folder");
        command.add_flag("--all", all_, "Every map of the folder");
        filters_.Define(command);
        command.add_flag("--dry-run", dryRun_, "Print the renames and make none");
    }

    int Run(Context& context) override
    {
        // Each way of choosing counts once, however many names or filters it holds. Two names with
        // --all give 2 and are refused; a bare command gives 0 and is refused too, so that leaving
        // everything out never means every map.
        const int selectors = int(!names_.empty()) + int(all_) + int(filters_.Any());
        if (selectors != 1)
            throw NothingDone(std::string("Choose the maps to ") + Verb() +
                              " in one way: by name, with --all, or with filters.");
        bool partly = false;
        std::vector<maps::MapRename> plan;
        for (const maps::MapEntry& map : ChosenMaps(context, partly)) {
            const std::string& from = map.fileName;
            if (maps::StatusOf(from) == wanted_)
                continue;
            const std::string to = maps::NameForStatus(from, wanted_);
            // Only a dry run asks CanRename; a real run learns of a map it could not rename
            // through the failed callback in Rename.
            if (!dryRun_)
                plan.push_back({from, to});
            else if (CanRename(from, to, context))
                PrintRename(context, from, to);
            else
                partly = true;
        }
        if (!plan.empty())
            Rename(plan, context, partly);
        return partly ? kPartlyDone : kDone;
    }

private:
    bool Renames() const override { return !dryRun_; }

    const char* Verb() const { return wanted_ == maps::MapStatus::Enabled ? "enable" : "disable"; }

    // Relies on Run having made sure of exactly one selector: names are looked at first, then
    // --all, and what is left must be filters.
    std::vector<maps::MapEntry> ChosenMaps(Context& context, bool& partly) const
    {
        // The pattern is checked before anything is listed or read.
        const maps::MapSearch search = filters_.Search();
        std::vector<maps::MapEntry> listing = ListMaps();
        if (!names_.empty())
            return NamedMaps(listing, names_, context, partly);
        if (all_)
            return listing;
        // The status filter goes first, so that SearchMaps is given only the maps it lets through.
        listing = filters_.ByStatus(std::move(listing));
        if (!filters_.ReadsMaps())
            return listing;
        // One result a map, in the listing's order.
        const std::vector<maps::SearchResult> results = maps::SearchMaps(listing, search);
        std::vector<maps::MapEntry> chosen;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // A map without a header could not be read, so whether it matches is unknown: it is
            // reported and left out rather than counted as no match.
            if (!results[i].header) {
                Report(context, results[i].error);
                partly = true;
            } else if (results[i].matched) {
                chosen.push_back(listing[i]);
            }
        }
        return chosen;
    }

    bool CanRename(const std::string& from, const std::string& to, Context& context) const
    {
        if (!maps::RenameWouldReplace(from, to))
            return true;
        Report(context, std::string("Cannot ") + Verb() + " \"" + from + "\": \"" + to + "\" already exists.");
        return false;
    }

    // One journaled run that skips each map it cannot rename.
    void Rename(const std::vector<maps::MapRename>& plan, Context& context, bool& partly) const
    {
        const auto before = [&](std::size_t index, std::size_t) {
            if (context.beforeRename)
                context.beforeRename(plan[index].from, plan[index].to);
            return true;
        };
        const auto renamed = [&](const maps::MapRename& rename) {
            // Set ahead of the printing, so that the mark stands even if the output fails.
            context.renamed = true;
            PrintRename(context, rename.from, rename.to);
        };
        const auto failed = [&](const maps::MapRename& rename, const maps::MapError& error) {
            Report(context, std::string("Cannot ") + Verb() + " \"" + rename.from + "\": " + error.reason() + ".");
            partly = true;
        };
        maps::RenameEach({{}, plan, false, {}}, before, renamed, failed);
    }

    maps::MapStatus wanted_;
    std::vector<std::string> names_;
    bool all_ = false;
    bool dryRun_ = false;
    Filters filters_;
};

}  // namespace

std::unique_ptr<Command> MakeEnableCommand()
{
    return std::make_unique<StatusCommand>(maps::MapStatus::Enabled);
}

std::unique_ptr<Command> MakeDisableCommand()
{
    return std::make_unique<StatusCommand>(maps::MapStatus::Disabled);
}

}  // namespace cli
