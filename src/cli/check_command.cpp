// SPDX-License-Identifier: MIT
// check
#include <CLI/CLI.hpp>
#include <map>
#include <set>

#include "cli/commands.h"
#include "cli/folder.h"
#include "cli/output.h"

namespace cli {

namespace {

// "x.MPR" and "x.Mps": the name is not the one its own status gives, so
// the main window's bulk commands leave the map alone.
bool HasOddCase(const std::string& fileName)
{
    return maps::NameForStatus(fileName, maps::StatusOf(fileName)) != fileName;
}

// Collects each kind of problem in a text of its own, then prints them together as tab-separated
// lines, so one pass over the listing can find two kinds without mixing their order.
class CheckCommand : public Command {
public:
    void Define(CLI::App&) override {}

    int Run(Context& context) override
    {
        const std::vector<maps::MapEntry> listing = ListMaps();
        // The disabled maps by their folded names: "ÉCOLE.mpr" and "école.mps" are one map's two names.
        std::map<std::string, std::vector<std::string>> disabledByFolded;
        // On a file system that tells case apart, several disabled files can share one folded
        // name, so each key holds a list and each of its files gets a line.
        for (const maps::MapEntry& map : listing)
            if (maps::StatusOf(map.fileName) == maps::MapStatus::Disabled)
                disabledByFolded[maps::FoldedFileName(map.fileName)].push_back(map.fileName);

        std::string bothNames;
        std::string oddCase;
        for (const maps::MapEntry& map : listing) {
            const std::string& file = map.fileName;
            // The disabled name is folded as the keys are; compared unfolded, a pair that differs
            // in letter case would be missed.
            const std::string disabledName = maps::NameForStatus(file, maps::MapStatus::Disabled);
            if (maps::StatusOf(file) == maps::MapStatus::Enabled)
                if (const auto found = disabledByFolded.find(maps::FoldedFileName(disabledName));
                    found != disabledByFolded.end())
                    for (const std::string& other : found->second)
                        bothNames += "both-names\t" + Escaped(file) + '\t' + Escaped(other) + '\n';
            if (HasOddCase(file))
                oddCase += "odd-case\t" + Escaped(file) + '\n';
        }

        // Every map is read: no test is on, so each one that can be read passes.
        maps::MapSearch everyMap;
        everyMap.tests = {false, false, false};
        std::string unreadable;
        // The groups point into results, which must not change while they are in use. They stand
        // in the order their names first appear, and groupOfName gives a name's index.
        std::vector<std::vector<const maps::SearchResult*>> groups;
        std::map<std::string, std::size_t> groupOfName;
        const std::vector<maps::SearchResult> results = maps::SearchMaps(listing, everyMap);
        for (const maps::SearchResult& result : results) {
            // Without a header there is no name to compare, so the file stays out of the groups.
            if (!result.header) {
                unreadable += "unreadable\t" + Escaped(result.fileName) + '\t' + Escaped(result.error) + '\n';
                continue;
            }
            // The size is the index a new group will get, and is ignored for a known name. Names
            // "Alpha", "Beta", "ALPHA" give groups 0, 1 and 0 again.
            const auto [group, isNew] = groupOfName.try_emplace(maps::LowerCaseMapText(result.header->name),
                                                                groups.size());
            if (isNew)
                groups.emplace_back();
            groups[group->second].push_back(&result);
        }
        std::string duplicates;
        for (const auto& group : groups) {
            if (group.size() < 2)
                continue;
            // Names are grouped by their lowered text, but the line shows the first file's own
            // spelling, converted to UTF-8.
            duplicates += "duplicate-name\t" + Escaped(maps::Windows1252ToUtf8(group.front()->header->name));
            for (const maps::SearchResult* result : group)
                duplicates += '\t' + Escaped(result->fileName);
            duplicates += '\n';
        }

        std::string interrupted;
        // Any state but None adds a line, so a journal alone makes the command answer kPartlyDone.
        switch (maps::FindJournal()) {
        case maps::JournalState::None:
            break;
        case maps::JournalState::UnderWay:
            interrupted = "interrupted\t" + std::string(maps::kJournalName) + "\ta change of the folder is under way\n";
            break;
        case maps::JournalState::Interrupted:
            interrupted = "interrupted\t" + std::string(maps::kJournalName) +
                          "\ta change was killed midway; the next change takes it back\n";
            break;
        case maps::JournalState::NotOurs:
            interrupted = "interrupted\t" + std::string(maps::kJournalName) +
                          "\tnot a journal of this program's to trust; it is left as it is\n";
            break;
        }

        const std::string problems = interrupted + bothNames + unreadable + duplicates + oddCase;
        context.out << problems;
        return problems.empty() ? kDone : kPartlyDone;
    }
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}

}  // namespace cli
