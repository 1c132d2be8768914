// SPDX-License-Identifier: MIT
// A run of renames that is made whole or not at all: checked against one
// reading of each folder first, and rolled back when a rename fails midway.
#include "maps/maps.h"
#include "maps/platform.h"

#include <map>
#include <set>
#include <string_view>

namespace maps {

namespace {

std::size_t BaseStart(const std::string& name)
{
    return name.find_last_of(platform::kPathSeparators) + 1;
}

// The entries of each folder the renames touch, each folder read once: a run
// over thousands of maps costs one reading, not a look-up per name.
class FolderNames {
public:
    bool Holds(const std::string& name)
    {
        const std::size_t cut = BaseStart(name);
        const std::string folder = cut == 0 ? "." : name.substr(0, cut);
        auto [at, added] = names_.try_emplace(folder);
        if (added) {
            // Clang 14 cannot capture a structured binding.
            auto& entries = at->second;
            const int error = platform::ReadFolder(platform::kCurrentDir, folder, [&](std::string_view entry, EntryType, bool) {
                entries.emplace(entry);
            });
            if (error != 0)
                throw MapError("Cannot read the folder \"" + folder + "\": " + platform::ErrorText(error) +
                               ". Nothing was renamed.");
        }
        return at->second.contains(name.substr(cut));
    }

private:
    std::map<std::string, std::set<std::string>> names_;
};

std::string CannotRename(const MapRename& rename, const std::string& reason)
{
    return "Cannot rename \"" + rename.from + "\" to \"" + rename.to + "\": " + reason + ".";
}

// Every problem of the plan, in its order; empty when it can be carried out.
std::vector<std::string> Problems(const std::vector<MapRename>& renames)
{
    FolderNames folder;
    std::set<std::string> targets;
    std::vector<std::string> problems;
    for (const MapRename& rename : renames) {
        if (rename.from == rename.to)
            continue;
        if (!folder.Holds(rename.from))
            problems.push_back(CannotRename(rename, "the file does not exist"));
        // A name that differs from the file's only in case is not spelled so
        // in the folder, also where the file system ignores case.
        else if (folder.Holds(rename.to) || !targets.insert(rename.to).second)
            problems.push_back(CannotRename(rename, "\"" + rename.to + "\" already exists"));
    }
    return problems;
}

// Gives the first `made` renames back their names, the last first; what
// could not be given back, or empty.
std::string RollBack(const std::vector<MapRename>& renames, std::size_t made, const RenameDone& done)
{
    std::string left;
    while (made-- > 0) {
        try {
            RenameMapFile(renames[made].to, renames[made].from);
            if (done)
                done({renames[made].to, renames[made].from});
        } catch (const MapError& error) {
            left += left.empty() ? error.what() : std::string(" ") + error.what();
        }
    }
    return left;
}

}  // namespace

bool RenameAsWhole(const std::vector<MapRename>& renames, const RenameProgress& proceed, const RenameDone& done)
{
    const std::vector<std::string> problems = Problems(renames);
    if (!problems.empty()) {
        std::string message = problems.front() + " Nothing was renamed.";
        if (problems.size() == 2)
            message += " 1 more file cannot be renamed either.";
        else if (problems.size() > 2)
            message += " " + std::to_string(problems.size() - 1) + " more files cannot be renamed either.";
        throw MapError(message);
    }

    for (std::size_t index = 0; index < renames.size(); ++index) {
        if (proceed && !proceed(index, renames.size())) {
            const std::string left = RollBack(renames, index, done);
            if (!left.empty())
                throw MapError("The renames were stopped, but not every one made could be undone. " + left);
            return false;
        }
        try {
            RenameMapFile(renames[index].from, renames[index].to);
        } catch (const MapError& error) {
            const std::string left = RollBack(renames, index, done);
            throw MapError(std::string(error.what()) +
                           (left.empty() ? " The renames already made were undone."
                                         : " Not every rename already made could be undone. " + left));
        }
        if (done)
            done(renames[index]);
    }
    return true;
}

std::vector<MapRename> Reversed(const std::vector<MapRename>& renames)
{
    std::vector<MapRename> reversed;
    reversed.reserve(renames.size());
    for (auto rename = renames.rbegin(); rename != renames.rend(); ++rename)
        reversed.push_back({rename->to, rename->from});
    return reversed;
}

}  // namespace maps
