// SPDX-License-Identifier: MIT
// apply FILE [--dry-run] [--skip-missing]
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"
#include "cli/set_file.h"
#include "maps/maps.h"

namespace cli {

namespace {

// Makes the folder's enabled maps match a set file in two stages. Plan compares the set's names
// with the folder's maps, reports what stands in the way and hands over renames only if the whole
// plan is sound; Carry then has the core make them. Run stops between the two when the plan is
// refused or the run is dry.
class ApplyCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("FILE", fileName_, "The set file to apply; \"-\" for standard input")->required();
        command.add_flag("--dry-run", dryRun_, "Print the renames and make none");
        command.add_flag("--skip-missing", skipMissing_, "Apply the rest when some names of the set are no maps here");
    }

    int Run(Context& context) override
    {
        const std::vector<std::string> names = ReadSetNames(fileName_);
        std::vector<maps::MapRename> plan;
        if (!Plan(names, plan, context))
            return kNothingDone;
        if (dryRun_) {
            for (const maps::MapRename& rename : plan)
                PrintRename(context, rename.from, rename.to);
            return kDone;
        }
        return Carry(plan, context);
    }

    // Depends on the parsed flag, so it holds only after parsing. For a dry run RunCommand
    // therefore takes back no killed change.
    bool Renames() const override { return !dryRun_; }

private:
    // The renames that make the enabled maps exactly the set; false, with each
    // problem reported, when the set cannot be applied as a whole.
    bool Plan(const std::vector<std::string>& names, std::vector<maps::MapRename>& plan, Context& context) const
    {
        const maps::SetPlan planned = maps::PlanSet(ListMaps(), names);
        // The flag forgives missing names alone; whatever makes CanApply false still refuses the
        // plan. One missing name and no other problem gives a sound plan with the flag and a
        // refused one without it.
        const bool sound = planned.CanApply() && (skipMissing_ || planned.missing.empty());
        for (const std::string& name : planned.missing)
            Report(context, "\"" + Excerpt(name) + "\" of the set \"" + fileName_ + "\" is no map of this folder" +
                                (skipMissing_ ? "; it is skipped." : "."));
        for (const maps::MapRename& left : planned.enabledElsewhere)
            Report(context, "\"" + left.from + "\" is left as it is: the map is enabled as \"" + left.to + "\".");
        for (const maps::MapRename& blocked : planned.blocked)
            Report(context, std::string("Cannot ") +
                                (maps::StatusOf(blocked.to) == maps::MapStatus::Enabled ? "enable" : "disable") +
                                " \"" + blocked.from + "\": \"" + blocked.to + "\" already exists.");
        if (!sound)
            Report(context, "Nothing was renamed: the set \"" + fileName_ + "\" cannot be applied as a whole.");
        else
            plan = planned.renames;
        return sound;
    }

    // Makes the renames; when one fails, the core undoes those already made,
    // so the folder is as it was.
    int Carry(const std::vector<maps::MapRename>& plan, Context& context) const
    {
        const auto before = [&](std::size_t index, std::size_t) {
            if (context.beforeRename)
                context.beforeRename(plan[index].from, plan[index].to);
            return true;
        };
        const auto told = [&](const maps::MapRename& rename) {
            // Set before printing, because RunCommand and Finish read it to raise "nothing done"
            // to "partly done" when something later fails, this printing included.
            context.renamed = true;
            PrintRename(context, rename.from, rename.to);
        };
        try {
            maps::RenameAsWhole(plan, before, told);
        } catch (const maps::MapError& error) {
            // Caught here and not left to RunCommand, which would answer kNothingDone if no rename
            // had been told yet.
            Report(context, error.what());
            return kPartlyDone;
        }
        return kDone;
    }

    std::string fileName_;
    bool dryRun_ = false;
    bool skipMissing_ = false;
};

}  // namespace

std::unique_ptr<Command> MakeApplyCommand()
{
    return std::make_unique<ApplyCommand>();
}

}  // namespace cli
