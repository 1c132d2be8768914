// SPDX-License-Identifier: MIT
// apply FILE [--dry-run]
#include <CLI/CLI.hpp>
#include <set>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"
#include "cli/set_file.h"
#include "maps/maps.h"

namespace cli {

namespace {

// A line naming a map by its disabled name stands for its enabled name.
std::string EnabledName(const std::string& name)
{
    // A name that is not a map's passes through unchanged, so Plan looks it up just as the set
    // file has it.
    return maps::IsMapFileName(name) ? maps::NameForStatus(name, maps::MapStatus::Enabled) : name;
}

// Works in two stages: Plan compares the set with the folder and renames nothing, then Carry makes
// the renames. A set that cannot be met in full is therefore refused while the folder is still
// untouched.
class ApplyCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("FILE", fileName_, "The set file to apply; \"-\" for standard input")->required();
        command.add_flag("--dry-run", dryRun_, "Print the renames and make none");
    }

    int Run(Context& context) override
    {
        const std::vector<std::string> names = ReadSetNames(fileName_);
        std::vector<maps::MapRename> plan;
        if (!Plan(names, plan, context))
            return kNothingDone;
        // Comes after Plan, so a dry run reports the same problems and gives the same refusal as a
        // real one.
        if (dryRun_) {
            for (const maps::MapRename& rename : plan)
                PrintRename(context, rename.from, rename.to);
            return kDone;
        }
        return Carry(plan, context);
    }

    bool Renames() const override { return !dryRun_; }

private:
    // The renames that make the enabled maps exactly the set; false, with each
    // problem reported, when the set cannot be applied as a whole.
    bool Plan(const std::vector<std::string>& names, std::vector<maps::MapRename>& plan, Context& context) const
    {
        const std::vector<maps::MapEntry> listing = ListMaps();
        std::set<std::string> wanted;
        for (const std::string& name : names)
            wanted.insert(EnabledName(name));
        // listed has the names as they stand and enabledNames their enabled forms, so a map that
        // is now disabled is still found by the name the set gives it.
        std::set<std::string> listed;
        std::set<std::string> enabledNames;
        for (const maps::MapEntry& map : listing) {
            listed.insert(map.fileName);
            enabledNames.insert(maps::NameForStatus(map.fileName, maps::MapStatus::Enabled));
        }

        // Cleared rather than returned at once, so that one run reports every problem.
        bool sound = true;
        std::set<std::string> reported;
        for (const std::string& name : names) {
            // The insert runs only for an unknown name and succeeds only the first time, so a name
            // repeated in the set is reported once.
            if (!enabledNames.contains(EnabledName(name)) && reported.insert(name).second) {
                Report(context, "\"" + Excerpt(name) + "\" of the set \"" + fileName_ + "\" is no map of this folder.");
                sound = false;
            }
        }
        std::set<std::string> targets;
        for (const maps::MapEntry& map : listing) {
            const std::string& from = map.fileName;
            const std::string enabledName = maps::NameForStatus(from, maps::MapStatus::Enabled);
            const bool isEnabled = maps::StatusOf(from) == maps::MapStatus::Enabled;
            const bool wantEnabled = wanted.contains(enabledName);
            if (isEnabled == wantEnabled)
                continue;
            // Both forms of the map are in the folder and the enabled one already meets the set.
            // This is told but does not make the plan unsound.
            if (wantEnabled && listed.contains(enabledName)) {
                Report(context, "\"" + from + "\" is left as it is: the map is enabled as \"" + enabledName + "\".");
                continue;
            }
            const maps::MapStatus status = wantEnabled ? maps::MapStatus::Enabled : maps::MapStatus::Disabled;
            const std::string to = maps::NameForStatus(from, status);
            // The second test catches two renames of this plan that lead to the same name, which
            // is not yet in the folder for the first test to find.
            if (maps::RenameWouldReplace(from, to) || !targets.insert(to).second) {
                Report(context, std::string("Cannot ") + (wantEnabled ? "enable" : "disable") + " \"" + from +
                                    "\": \"" + to + "\" already exists.");
                sound = false;
                continue;
            }
            plan.push_back({from, to});
        }
        if (!sound)
            Report(context, "Nothing was renamed: the set \"" + fileName_ + "\" cannot be applied as a whole.");
        return sound;
    }

    // Makes the renames; when one fails, the core undoes those already made,
    // so the folder is as it was.
    int Carry(const std::vector<maps::MapRename>& plan, Context& context) const
    {
        const auto before = [&](std::size_t index, std::size_t) {
            // The hook may be unset, and calling an empty std::function throws.
            if (context.beforeRename)
                context.beforeRename(plan[index].from, plan[index].to);
            return true;
        };
        const auto told = [&](const maps::MapRename& rename) {
            // Set before printing, so that if the output fails from here on, the exit status still
            // tells that a file was renamed.
            context.renamed = true;
            PrintRename(context, rename.from, rename.to);
        };
        try {
            maps::RenameAsWhole(plan, before, told);
        } catch (const maps::MapError& error) {
            Report(context, error.what());
            // Differs from the kNothingDone of a refused plan: here the renaming had been started.
            return kPartlyDone;
        }
        return kDone;
    }

    std::string fileName_;
    bool dryRun_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeApplyCommand()
{
    return std::make_unique<ApplyCommand>();
}

}  // namespace cli
