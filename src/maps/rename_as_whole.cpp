// SPDX-License-Identifier: MIT
// Runs of renames, journaled: one made whole or not at all, checked against
// one reading of the folder first and rolled back when a rename fails
// midway; one that skips each failure; and the take-back of a killed run.
#include "maps/change_journal.h"
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/no_replace_rename.h"
#include "maps/platform.h"
#include "maps/window_thread.h"

#include <set>
#include <string_view>

namespace maps {

namespace {

// Renames files within one folder under a journal, which is written before the first rename.
// RunAsWhole checks the plan against a listing, then renames in order and, on a failure or a stop,
// gives the files already moved their old names back through RollBack. RenameEachIn makes no such
// check: it reports a failed rename and goes on, and keeps what it made when stopped. The public
// functions first call the window thread check and then pick the directory, either the current one
// or that of an OpenFolder, against which the run's folder is resolved.
std::string Shown(const std::string& folder)
{
    return folder.empty() ? "." : folder;
}

std::string CannotRename(const MapRename& rename, const std::string& reason)
{
    return "Cannot rename \"" + rename.from + "\" to \"" + rename.to + "\": " + reason + ".";
}

constexpr const char* kOneFolder = "a run renames files of one folder only";

// Both names must be non-empty and free of separators, since each is later joined to the run's one
// folder by PathOf: "a.map" passes, "sub/a.map" does not.
bool IsBare(const MapRename& rename)
{
    const auto bare = [](const std::string& name) {
        return !name.empty() && name.find_first_of(platform::kPathSeparators) == std::string::npos;
    };
    return bare(rename.from) && bare(rename.to);
}

// Throws at the first such name, before the journal is opened or the folder read, so the message's
// claim that nothing was renamed holds.
void RequireBareNames(const RenameRun& run)
{
    for (const MapRename& rename : run.renames)
        if (!IsBare(rename))
            throw MapError(CannotRename(rename, kOneFolder) + " Nothing was renamed.", rename.from, kOneFolder);
}

// Every problem of the plan, in its order, from one reading of the folder:
// a run over thousands of maps costs one reading, not a look-up per name.
std::vector<std::pair<MapRename, std::string>> Problems(platform::Dir dir, const std::string& folder,
                                                        const std::vector<MapRename>& renames)
{
    // The names as they stand before any rename. A name that an earlier rename would free still
    // counts as taken: with a and b in the folder, the run b to c, a to b is refused for its
    // second rename.
    std::set<std::string> names;
    const int error = platform::ReadFolder(dir, folder.empty() ? "." : folder,
                                           [&](std::string_view entry, EntryType, bool) { names.emplace(entry); });
    if (error != 0)
        throw MapError("Cannot read the folder \"" + Shown(folder) + "\": " + platform::ErrorText(error) +
                           ". Nothing was renamed.",
                       Shown(folder), platform::ErrorText(error));
    // New names claimed so far by the plan. With a to x and b to x, the first insert succeeds and
    // the second reports x as existing, though no file has that name yet.
    std::set<std::string> targets;
    std::vector<std::pair<MapRename, std::string>> problems;
    for (const MapRename& rename : renames) {
        if (rename.from == rename.to)
            continue;
        if (!names.contains(rename.from))
            problems.push_back({rename, "the file does not exist"});
        // A name that differs from the file's only in case is not spelled so
        // in the folder, also where the file system ignores case.
        else if (names.contains(rename.to) || !targets.insert(rename.to).second)
            problems.push_back({rename, "\"" + rename.to + "\" already exists"});
    }
    return problems;
}

// The journal's plan: the renames whose file is there, each with its mark.
std::vector<JournaledRename> Plan(platform::Dir dir, const ChangeJournal& journal, const RenameRun& run)
{
    std::vector<JournaledRename> plan;
    plan.reserve(run.renames.size());
    for (std::size_t i = 0; i < run.renames.size(); ++i) {
        const MapRename& rename = run.renames[i];
        // A rename to the same name changes nothing, and a name with a separator is never tried by
        // either kind of run, so neither belongs in the journal.
        if (rename.from == rename.to || !IsBare(rename))
            continue;
        const std::optional<platform::FileMark> mark = platform::MarkOf(dir, journal.PathOf(rename.from));
        if (!mark)
            continue;
        // Hashes are matched by position in the run, not in the plan: if the second of three
        // renames is skipped, the third still takes hashes[2]. A list shorter than the renames
        // leaves the rest without a hash.
        plan.push_back({rename, *mark,
                        i < run.hashes.size() ? std::optional<std::uint64_t>(run.hashes[i]) : std::nullopt});
    }
    return plan;
}

// A run from temporaries is journaled as an import whichever way it is carried out; otherwise the
// caller's kind stands.
RunKind KindOf(const RenameRun& run, RunKind otherwise)
{
    return run.fromTemporaries ? RunKind::Import : otherwise;
}

// A rename made by the run, with the file it moved.
struct Made {
    MapRename rename;  // bare names
    // Read under the new name just after the rename; empty when it could not be read, and RollBack
    // then treats the file as not the one moved.
    std::optional<platform::FileIdentity> id;
};

// Gives the renames made back their names, the last first, each only while
// the file is still the one the run moved; the messages of those that could
// not be, and their names.
std::string RollBack(platform::Dir dir, const ChangeJournal& journal, const std::vector<Made>& made,
                     const RenameDone& done, std::vector<std::string>& leftUndone)
{
    std::string left;
    const auto add = [&](const std::string& name, const std::string& message) {
        left += left.empty() ? message : " " + message;
        leftUndone.push_back(name);
    };
    // Last first, so that a name taken by a later rename is free again before an earlier one needs
    // it back.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const MapRename& rename = it->rename;
        const TakeBackResult result = TakeBackIfStill(
            dir, journal.PathOf(rename.to), journal.PathOf(rename.from),
            [&](platform::Dir, const std::string& aside) { return it->id && platform::IdentityOf(dir, aside) == it->id; });
        // The undo is reported as a rename in the opposite direction, so a caller that follows
        // names through done ends up with the old ones.
        if (result.error == 0 && !result.changed) {
            if (done)
                done({rename.to, rename.from});
        } else if (result.changed) {
            add(rename.to, "\"" + rename.to + "\" was replaced by another program's file meanwhile, which stays as it is.");
        } else {
            add(rename.to, CannotRename({rename.to, rename.from},
                                        result.error == EEXIST ? "\"" + rename.from + "\" already exists"
                                                               : platform::ErrorText(result.error)));
        }
        // Comes on top of the outcome above, so one rename can add two messages and two names to
        // leftUndone.
        if (!result.leftAt.empty())
            add(result.leftAt, "A file was left as \"" + result.leftAt + "\".");
    }
    return left;
}

// Returns true when the run is complete and false when proceed stopped it and every rename made
// was undone. Anything else is thrown, with the names that could not be restored.
bool RunAsWhole(platform::Dir dir, const RenameRun& run, const RenameProgress& proceed, const RenameDone& done)
{
    RequireBareNames(run);
    ChangeJournal journal(dir, run.folder, Shown(run.folder));
    const std::vector<MapRename>& renames = run.renames;

    const auto problems = Problems(dir, run.folder, run.renames);
    if (!problems.empty()) {
        // Only the first problem in the plan's order is spelled out and the rest are counted: five
        // problems give the first one's reason and "4 more files".
        const auto& [first, reason] = problems.front();
        std::string message = CannotRename(first, reason) + " Nothing was renamed.";
        if (problems.size() == 2)
            message += " 1 more file cannot be renamed either.";
        else if (problems.size() > 2)
            message += " " + std::to_string(problems.size() - 1) + " more files cannot be renamed either.";
        throw MapError(message, first.from, reason);
    }
    // Has to come before the first rename: the marks are taken from the files under their old
    // names, and a run killed midway can only be taken back from what is already in the journal.
    journal.Write(KindOf(run, RunKind::Whole), Plan(dir, journal, run));

    std::vector<Made> made;
    made.reserve(renames.size());
    for (std::size_t index = 0; index < renames.size(); ++index) {
        const MapRename& rename = renames[index];
        // Asked before each rename, also one that changes nothing, with the count of entries
        // already passed. A stop at index 0 finds nothing to roll back and returns false.
        if (proceed && !proceed(index, renames.size())) {
            std::vector<std::string> leftUndone;
            const std::string left = RollBack(dir, journal, made, done, leftUndone);
            if (!left.empty())
                throw MapError("The renames were stopped, but not every one made could be undone. " + left, {}, {},
                               leftUndone);
            return false;
        }
        if (rename.from == rename.to)
            continue;
        const std::string reason =
            RenameFailureReason(dir, journal.PathOf(rename.from), journal.PathOf(rename.to), rename.to);
        if (!reason.empty()) {
            std::vector<std::string> leftUndone;
            const std::string left = RollBack(dir, journal, made, done, leftUndone);
            throw MapError(CannotRename(rename, reason) +
                               (left.empty() ? " The renames already made were undone."
                                             : " Not every rename already made could be undone. " + left),
                           rename.from, reason, leftUndone);
        }
        // Recorded before done is called, with the identity RollBack compares later to tell the
        // moved file from one that took its name since.
        made.push_back({rename, platform::IdentityOf(dir, journal.PathOf(rename.to))});
        if (done)
            done(rename);
    }
    return true;
}

}  // namespace

// Returns the renames actually made, in order, without those that failed or changed nothing.
// Stopping through proceed ends the loop but undoes nothing.
std::vector<MapRename> RenameEachIn(platform::Dir dir, const RenameRun& run, const RenameProgress& proceed,
                                    const RenameDone& done, const RenameFailed& failed)
{
    ChangeJournal journal(dir, run.folder, Shown(run.folder));
    journal.Write(KindOf(run, RunKind::Each), Plan(dir, journal, run));
    std::vector<MapRename> made;
    for (std::size_t index = 0; index < run.renames.size(); ++index) {
        if (proceed && !proceed(index, run.renames.size()))
            break;
        const MapRename& rename = run.renames[index];
        if (rename.from == rename.to)
            continue;
        // Names are checked one by one here, so a name with a separator fails alone, before a path
        // is built from it, and the others are still tried.
        const std::string reason =
            IsBare(rename) ? RenameFailureReason(dir, journal.PathOf(rename.from), journal.PathOf(rename.to), rename.to)
                           : kOneFolder;
        if (!reason.empty()) {
            if (failed)
                failed(rename, MapError(CannotRename(rename, reason), rename.from, reason));
            continue;
        }
        made.push_back(rename);
        if (done)
            done(rename);
    }
    return made;
}

bool RenameAsWhole(const RenameRun& run, const RenameProgress& proceed, const RenameDone& done)
{
    detail::ExpectOffWindowThread();
    return RunAsWhole(platform::kCurrentDir, run, proceed, done);
}

std::vector<MapRename> RenameEach(const RenameRun& run, const RenameProgress& proceed, const RenameDone& done,
                                  const RenameFailed& failed)
{
    detail::ExpectOffWindowThread();
    return RenameEachIn(platform::kCurrentDir, run, proceed, done, failed);
}

// Turns both the order and each pair around, so that the result undoes the list step by step: a to
// b, c to a becomes a to c, b to a, where the first step frees a for the second.
std::vector<MapRename> Reversed(const std::vector<MapRename>& renames)
{
    std::vector<MapRename> reversed;
    reversed.reserve(renames.size());
    for (auto rename = renames.rbegin(); rename != renames.rend(); ++rename)
        reversed.push_back({rename->to, rename->from});
    return reversed;
}

// Writes no plan of its own: the journal object is built only to be asked what it recovered, and
// the answer is returned by value, since the object ends with this statement.
std::optional<InterruptedChange> RecoverInterruptedChange(const std::string& folder)
{
    detail::ExpectOffWindowThread();
    return ChangeJournal(platform::kCurrentDir, folder, Shown(folder), false).recovered();
}

JournalState FindJournal(const std::string& folder)
{
    detail::ExpectOffWindowThread();
    return FindJournalIn(platform::kCurrentDir, folder);
}


bool RenameAsWhole(const OpenFolder& folder, const RenameRun& run, const RenameProgress& proceed,
                   const RenameDone& done)
{
    detail::ExpectOffWindowThread();
    // The directory handed on is already the folder itself, so the copy's folder is cleared; left
    // in place, it would be resolved a second time beneath it. Messages then show the folder as
    // ".".
    RenameRun here = run;
    here.folder.clear();
    return RunAsWhole(DirOf(folder), here, proceed, done);
}

std::optional<InterruptedChange> RecoverInterruptedChange(const OpenFolder& folder)
{
    detail::ExpectOffWindowThread();
    return ChangeJournal(DirOf(folder), {}, ".", false).recovered();
}


}  // namespace maps
