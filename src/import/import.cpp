// SPDX-License-Identifier: MIT
#include "import/import.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "import/byte_size.h"
#include "import/gatherer.h"
#include "import/names.h"
#include "import/system.h"
#include "maps/system.h"
#include "maps/temporary_files.h"

namespace importing {

namespace {

// A map written to a temporary file, waiting for its rename into place.
struct Planned {
    std::string temporary;  // its bare name; empty in a dry run
    std::string target;
    // Together with the size, spares IdenticalMap from reading temporaries that cannot match;
    // Finish also hands it to the rename run.
    std::uint64_t hash;
    std::size_t size;
};

// Decides what becomes of each map offered and brings the accepted ones into the folder in two
// stages: Take writes a map under a temporary name and plans its rename, and Finish does all the
// renames at the end. Until then no map of the folder is touched, so a source that fails late
// costs only temporaries, which the destructor removes. Names are compared by NameKey, against the
// maps listed at construction and those planned since.
class Importer {
public:
    Importer(const std::string& folder, const ImportOptions& options, ImportReport& report)
        : folder_(folder), options_(options), report_(report)
    {
        for (const maps::MapEntry& map : maps::ListFolder(folder.empty() ? "." : folder).maps)
            existing_[NameKey(map.fileName)].push_back(map.fileName);
        // A dry run has no run_, so Write, which takes its names from it, must not be called in
        // one.
        if (!options.dryRun)
            run_.emplace(folder);
    }

    // The body runs before any member is destroyed, so the temporaries go while run_ still exists.
    ~Importer() { RemoveTemporaries(); }
    Importer(const Importer&) = delete;
    Importer& operator=(const Importer&) = delete;

    // Gives each candidate exactly one report entry unless it throws. The order of the tests
    // matters: identical content is looked for before a holder of the name, so that a map already
    // there counts as AlreadyHere and not as a conflict.
    void Take(Candidate& candidate)
    {
        if (candidate.refusal.empty())
            candidate.refusal = MapRefusal(candidate);
        if (!candidate.refusal.empty())
            return Add(Outcome::Refused, candidate.fileName, candidate, candidate.refusal);
        // With no status asked for, the map keeps the one its own file name shows.
        const maps::MapStatus status = options_.status.value_or(maps::StatusOf(candidate.fileName));
        std::string target = maps::NameForStatus(candidate.fileName, status);
        const std::uint64_t hash = maps::ContentHash(candidate.bytes);
        if (const std::optional<std::string> same = IdenticalMap(NameKey(target), candidate.bytes, hash))
            return Add(Outcome::AlreadyHere, *same, candidate, {});
        if (const std::optional<std::string> holder = Holder(NameKey(target))) {
            const std::string reason = "\"" + *holder + "\" is a different map of that name";
            if (!options_.keepBoth)
                return Add(Outcome::Conflict, target, candidate, reason);
            // The first free numbered name, unless one before it holds this very map
            // (a pack imported twice keeping both).
            for (int number = 2;; ++number) {
                // With the plain name and number 2 held by different maps and number 3 free, the
                // map gets number 3. Were number 2 this very map, the loop would end there and
                // write nothing.
                std::string numbered = NumberedName(target, number);
                if (const std::optional<std::string> kept = IdenticalMap(NameKey(numbered), candidate.bytes, hash))
                    return Add(Outcome::AlreadyHere, *kept, candidate, {});
                if (!Holder(NameKey(numbered))) {
                    target = std::move(numbered);
                    break;
                }
            }
            // The gatherer checked only the entry's own name; the target may by now be a numbered
            // one, which has to pass the same check.
            if (const std::string unsafe = UnsafeNameReason(target); !unsafe.empty())
                return Add(Outcome::Refused, target, candidate, reason + ", and " + unsafe);
        }
        // Write comes before the map is planned or reported, so when it throws, neither the plan
        // nor the report names a map that was not written.
        planned_.push_back({options_.dryRun ? std::string() : Write(candidate), target, hash, candidate.bytes.size()});
        // Positions are kept rather than pointers, because planned_ moves its elements as it
        // grows.
        planned_by_key_[NameKey(target)].push_back(planned_.size() - 1);
        Add(Outcome::Imported, target, candidate, {});
    }

    // Syncs the temporary files and renames them into place as the core's
    // journaled run: a failure midway, Cancel or a kill takes back what was
    // renamed, each map only while it is still the one this import wrote.
    void Finish(std::size_t entriesRead)
    {
        if (options_.dryRun || planned_.empty())
            return;
        // The contents must be on the disk before the first rename; otherwise a power cut could
        // leave a map's final name on a file whose bytes never arrived.
        if (const int error = maps::SyncFileSystem(folder_))
            throw ImportError("Cannot import into \"" + Shown() + "\": the maps could not be put on the disk (" +
                              maps::ErrorText(error) + "). Nothing was changed.");
        maps::RenameRun run{folder_, {}, true, {}};
        // Renames and hashes are filled in the order of planned_, so that one index means the same
        // map in all three; proceed relies on it.
        for (const Planned& planned : planned_) {
            run.renames.push_back({planned.temporary, planned.target});
            run.hashes.push_back(planned.hash);
        }
        std::size_t renamed = 0;
        const auto proceed = [&](std::size_t index, std::size_t) {
            // The index of the rename about to start is also the number already done: at index 3,
            // three maps are in place, and a failure there is worded for three.
            renamed = index;
            if (options_.progress && !options_.progress(entriesRead))
                return false;
            if (options_.beforeRename)
                options_.beforeRename(InFolder(planned_[index].target));
            return true;
        };
        try {
            // A false result means that proceed declined to go on; ImportMaps turns the exception
            // into a cancelled report.
            if (!maps::RenameAsWhole(run, proceed))
                throw Cancelled{};
        } catch (const maps::MapError& error) {
            throw ImportError(FailureMidway(error, renamed));
        }
        planned_.clear();
    }

private:
    std::string Shown() const { return folder_.empty() ? "." : folder_; }
    std::string InFolder(const std::string& name) const { return folder_.empty() ? name : maps::PathBelow(folder_, name); }

    void Add(Outcome outcome, const std::string& name, const Candidate& candidate, const std::string& reason)
    {
        report_.entries.push_back({outcome, name, candidate.source, reason});
    }

    // The core's header reading, as the list reads maps; the reason alone.
    static std::string MapRefusal(const Candidate& candidate)
    {
        try {
            maps::ReadMapHeaderFromText(candidate.bytes, candidate.fileName);
            return {};
        } catch (const maps::MapError& error) {
            // Some errors carry no separate reason; the whole message then stands in for it.
            return "it is not a map that can be read: " + (error.reason().empty() ? std::string(error.what()) : error.reason());
        }
    }

    // The run's failure in the import's words: the map it was about, and
    // each map that could not be taken back (another program's file since).
    // `renamed`: how many maps were in place when it failed.
    std::string FailureMidway(const maps::MapError& error, std::size_t renamed) const
    {
        std::string message = error.what();
        if (!error.reason().empty()) {
            // The run knows the file by its temporary name, which would mean nothing to the user,
            // so the message is rebuilt around the target.
            const auto failed = std::find_if(planned_.begin(), planned_.end(), [&](const Planned& planned) {
                return planned.temporary == error.file();
            });
            if (failed != planned_.end())
                message = "Cannot import \"" + failed->target + "\" into \"" + Shown() + "\": " + error.reason() + ".";
        }
        if (renamed == 0)
            return message + " Nothing was changed.";
        // For two names a and b this builds: , except for "a", "b" and then the closing clause.
        // With none left it stays empty and the sentence ends after "undone".
        std::string left;
        for (const std::string& name : error.leftUndone())
            left += (left.empty() ? ", except for \"" : "\", \"") + name;
        if (!left.empty())
            left += "\", which another program changed meanwhile or which could not be taken back";
        return message + " The import was undone" + left + ".";
    }

    // Returns the name under which these very bytes are already held for this key, in the folder
    // or in the plan. Maps of the folder have no stored hash and are read each time; one that
    // cannot be read counts as different, so its name still leads to a conflict.
    std::optional<std::string> IdenticalMap(const std::string& key, const std::string& bytes, std::uint64_t hash)
    {
        if (const auto found = existing_.find(key); found != existing_.end())
            for (const std::string& name : found->second) {
                std::string there;
                if (system::ReadRegularFile(InFolder(name), true, maps::kMaxMapTextBytes, there) == 0 &&
                    there == bytes)
                    return name;
            }
        if (const auto found = planned_by_key_.find(key); found != planned_by_key_.end())
            for (const std::size_t index : found->second) {
                const Planned& planned = planned_[index];
                // A differing hash or size settles it without reading; equal ones are still
                // confirmed by comparing the bytes, as different maps may share a hash.
                if (planned.hash != hash || planned.size != bytes.size())
                    continue;
                // A dry run wrote nothing to compare with; the hash stands for the bytes there.
                std::string there;
                if (planned.temporary.empty() ||
                    (system::ReadRegularFile(InFolder(planned.temporary), false, maps::kMaxMapTextBytes, there) == 0 &&
                     there == bytes))
                    return planned.target;
            }
        return std::nullopt;
    }

    // The file that holds a name of this key (either status, any letter case).
    std::optional<std::string> Holder(const std::string& key) const
    {
        // The folder's own maps come before planned ones, and only the first name is returned,
        // which is enough for the conflict message.
        if (const auto found = existing_.find(key); found != existing_.end() && !found->second.empty())
            return found->second.front();
        if (const auto found = planned_by_key_.find(key); found != planned_by_key_.end() && !found->second.empty())
            return planned_[found->second.front()].target;
        return std::nullopt;
    }

    std::string Write(const Candidate& candidate)
    {
        EnsureSpace(candidate.bytes.size());
        for (;;) {
            // A name already taken on the disk is never overwritten: EEXIST leads to another
            // round, which ends only because NextName moves on to a new name.
            const std::string temporary = run_->NextName();
            const int error = system::WriteNewFile(InFolder(temporary), candidate.bytes);
            if (error == EEXIST)
                continue;
            // Can still happen after EnsureSpace, since other programs may fill the drive between
            // the look and the write.
            if (error == ENOSPC)
                throw ImportError("Cannot import into \"" + Shown() + "\": its drive is full. Nothing was changed.");
            if (error != 0)
                throw ImportError("Cannot import \"" + candidate.source + "\" into \"" + Shown() +
                                  "\": " + maps::ErrorText(error) + ". Nothing was changed.");
            written_ += candidate.bytes.size();
            // Kept at once, so that a failure further on removes it too.
            temporaries_.push_back(temporary);
            return temporary;
        }
    }

    // The drive's free space, looked at again only when the last look no
    // longer covers what is to be written.
    void EnsureSpace(std::uintmax_t bytes)
    {
        if (free_ && written_ + bytes <= *free_)
            return;
        const std::optional<std::uintmax_t> now = system::FreeBytes(folder_);
        if (!now)
            return;  // unknown: ENOSPC still stops the import cleanly
        // Adding back what was written gives the space as it was before the import, comparable
        // with the running total. With 30 MiB written and 70 MiB free it becomes 100 MiB, and the
        // drive is asked again only when the total would pass that.
        free_ = written_ + *now;
        if (written_ + bytes > *free_)
            throw ImportError("Cannot import into \"" + Shown() + "\": its drive has too little free space (the maps " +
                              "need " + ByteSizeText(written_ + bytes) + ", and " + ByteSizeText(*free_) +
                              " were free before the import). Nothing was changed.");
    }

    void RemoveTemporaries()
    {
        // After a complete Finish these names have been renamed away and there is nothing left to
        // remove, so the results are not looked at.
        for (const std::string& temporary : temporaries_)
            system::RemoveFile(InFolder(temporary));
        temporaries_.clear();
    }

    std::string folder_;
    // Options and report are held by reference and must outlive the importer.
    const ImportOptions& options_;
    ImportReport& report_;
    // From a name's key to the files that have it; several can share one, such as names differing
    // only in letter case.
    std::unordered_map<std::string, std::vector<std::string>> existing_;
    std::vector<Planned> planned_;
    std::unordered_map<std::string, std::vector<std::size_t>> planned_by_key_;
    // The run its temporaries belong to; removed after them.
    std::optional<maps::TemporaryFiles> run_;
    std::vector<std::string> temporaries_;
    std::uintmax_t written_ = 0;
    std::optional<std::uintmax_t> free_;
};

}  // namespace

std::size_t ImportReport::Count(Outcome outcome) const
{
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const EntryReport& e) { return e.outcome == outcome; }));
}

ImportReport ImportMaps(const std::vector<std::string>& sources, const std::string& folder,
                        const ImportOptions& options)
{
    ImportReport report;
    try {
        // Must come before the importer is made, whose constructor lists the folder: the listing
        // has to show the names as they are after the recovery.
        if (!options.dryRun)
            report.recovered = maps::RecoverInterruptedChange(folder);
        Importer importer(folder, options, report);
        // The sink refers to the importer, which is declared first and so outlives the gatherer.
        Gatherer gatherer(folder, options, report, [&](Candidate& candidate) { importer.Take(candidate); });
        for (const std::string& source : sources)
            gatherer.AddSource(source);
        // Reached only when every source was read to its end; an exception from any of them leaves
        // before the first rename.
        importer.Finish(gatherer.EntriesRead());
    } catch (const maps::MapError& error) {
        // Callers get the core's errors as ImportError. By the time a handler runs, the importer
        // is destroyed and its temporaries have been removed.
        throw ImportError(error.what());
    } catch (const Cancelled&) {
        // A fresh report, because the entries gathered so far tell of imports that did not happen;
        // only the recovery did take place and is carried over.
        ImportReport cancelled;
        cancelled.cancelled = true;
        cancelled.recovered = std::move(report.recovered);
        return cancelled;
    }
    return report;
}

}  // namespace importing
