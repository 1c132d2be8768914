// SPDX-License-Identifier: MIT
#include "maps/change_journal.h"

#include "maps/journal_text.h"
#include "maps/no_replace_rename.h"
#include "maps/regular_file.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace maps {

namespace {

// Far above the plan of the largest import (100,000 maps), and small enough
// to be read at once.
constexpr std::uintmax_t kMaxJournalBytes = 64 * 1024 * 1024;
// How long a change waits for another one's journal before it gives up.
constexpr auto kWaitForWriter = std::chrono::seconds(2);
constexpr auto kLookAgainEvery = std::chrono::milliseconds(20);

std::optional<std::uint64_t> HashOf(platform::Dir dir, const std::string& path)
{
    try {
        RegularFile file(dir, path);
        std::string bytes;
        char buffer[1 << 16];
        while (const std::size_t got = file.Read(buffer, sizeof buffer)) {
            bytes.append(buffer, got);
            if (bytes.size() > kMaxMapTextBytes)
                return std::nullopt;
        }
        return ContentHash(bytes);
    } catch (const MapError&) {
        return std::nullopt;
    }
}

// FAT keeps times in steps of 2 s, and a FUSE bridge to it may still move a
// file's time to its step when the writer's close reaches it, after the
// journal took its mark.
constexpr std::int64_t kCoarsestTimeStepNs = 2'000'000'000;

bool Describes(platform::Dir dir, const std::string& path, const JournaledRename& planned)
{
    const std::optional<platform::FileMark> mark = platform::MarkOf(dir, path);
    if (!mark || mark->size != planned.mark.size)
        return false;
    const std::int64_t apart = mark->modifiedNs - planned.mark.modifiedNs;
    return apart <= kCoarsestTimeStepNs && apart >= -kCoarsestTimeStepNs &&
           (!planned.hash || HashOf(dir, path) == planned.hash);
}

// Takes back a killed run's renames, the last first, each only while the
// file under its new name is still the one the journal describes.
InterruptedChange TakeBack(platform::Dir dir, const ChangeJournal& paths, const JournalText& journal)
{
    InterruptedChange change;
    change.host = journal.host;
    if (!journal.ready)
        return change;
    const bool removing = journal.kind == RunKind::Import;
    for (auto planned = journal.renames.rbegin(); planned != journal.renames.rend(); ++planned) {
        const std::string from = paths.PathOf(planned->rename.from);
        const std::string to = paths.PathOf(planned->rename.to);
        if (!platform::MarkOf(dir, to))
            continue;  // never renamed, or gone since
        const bool fromThere = platform::MarkOf(dir, from).has_value();
        if (!removing && fromThere) {
            // Killed inside a rename through a hard link: both names lead to the file.
            const std::optional<platform::FileIdentity> id = platform::IdentityOf(dir, from);
            if (id && platform::IdentityOf(dir, to) == id)
                TakeBackIfStill(dir, to, {}, [&](platform::Dir, const std::string& aside) {
                    return platform::IdentityOf(dir, aside) == id;
                });
            continue;
        }
        const TakeBackResult result = TakeBackIfStill(dir, to, removing ? std::string() : from,
                                                      [&](platform::Dir, const std::string& aside) {
                                                          return Describes(dir, aside, *planned);
                                                      });
        if (result.error == 0 && !result.changed)
            change.undone.push_back({planned->rename.to, planned->rename.from});
        else if (result.changed)
            change.kept.push_back(planned->rename.to);
        else if (!result.leftAt.empty())
            change.kept.push_back(result.leftAt);
    }
    if (removing)
        for (const JournaledRename& planned : journal.renames) {
            const std::string temporary = paths.PathOf(planned.rename.from);
            if (platform::MarkOf(dir, temporary) && platform::RemoveEntry(dir, temporary) == 0)
                ++change.temporariesRemoved;
        }
    return change;
}

[[noreturn]] void ThrowCannotWrite(const std::string& shownFolder, const std::string& path, int error)
{
    throw MapError("Cannot change the folder \"" + shownFolder + "\": its journal cannot be written (" +
                       platform::ErrorText(error) + "). Nothing was renamed.",
                   path, platform::ErrorText(error));
}

std::string NotToTrust(const std::string& shownFolder, const std::string& why)
{
    return "Cannot change the folder \"" + shownFolder + "\": its file \"" + std::string(kJournalName) +
           "\" is not a journal of this program's to trust (" + why +
           "), so it was left as it is. Nothing was renamed.";
}

}  // namespace

std::uint64_t ContentHash(std::string_view bytes)
{
    // FNV-1a: the same in every build, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

ChangeJournal::ChangeJournal(platform::Dir dir, std::string folder, std::string shownFolder, bool create)
    : dir_(dir), folder_(std::move(folder)), shownFolder_(std::move(shownFolder))
{
    const std::string path = PathOf(std::string(kJournalName));
    const auto giveUpAt = std::chrono::steady_clock::now() + kWaitForWriter;
    for (;;) {
        int error = 0;
        const platform::LockedFile::Outcome outcome = file_.Take(dir_, path, create, error);
        if (outcome == platform::LockedFile::Outcome::Taken)
            break;
        // Without locks no journal can tell a running writer from a killed
        // one: the run goes on as renames without a journal did.
        if (outcome == platform::LockedFile::Outcome::Missing || outcome == platform::LockedFile::Outcome::NoLocks)
            return;
        if (outcome == platform::LockedFile::Outcome::Busy && std::chrono::steady_clock::now() < giveUpAt) {
            std::this_thread::sleep_for(kLookAgainEvery);
            continue;
        }
        if (outcome == platform::LockedFile::Outcome::Busy)
            throw MapError("Cannot change the folder \"" + shownFolder_ +
                               "\": another change is under way there. Nothing was renamed.",
                           shownFolder_, "another change is under way there");
        if (outcome == platform::LockedFile::Outcome::NotOurs)
            throw MapError(NotToTrust(shownFolder_, "it is not a regular file"), path, "it is not a regular file");
        ThrowCannotWrite(shownFolder_, path, error);
    }
    if (file_.Size() == 0)
        return;
    // A journal nobody holds: its writer was killed.
    std::string why;
    std::string text;
    if (file_.Size() > kMaxJournalBytes)
        why = "it is larger than any journal";
    else if (!platform::OwnedByUserOrFolderOwner(dir_, folder_, path))
        why = "it belongs to another user";
    else if (const int error = file_.ReadAll(text); error != 0)
        why = platform::ErrorText(error);
    std::optional<JournalText> journal;
    if (why.empty())
        journal = ParsedJournal(text, why);
    if (!journal) {
        file_.Close();
        throw MapError(NotToTrust(shownFolder_, why), path, why);
    }
    recovered_ = TakeBack(dir_, *this, *journal);
    platform::SyncFolder(dir_, folder_);
    // Emptied, not removed: the lock stays taken for this run.
    if (const int error = file_.Rewrite({}); error != 0)
        ThrowCannotWrite(shownFolder_, path, error);
}

ChangeJournal::~ChangeJournal()
{
    if (!file_.held())
        return;
    // The renames go on the disk before the journal that would take them back goes.
    platform::SyncFolder(dir_, folder_);
    file_.RemoveAndClose(dir_, PathOf(std::string(kJournalName)));
}

void ChangeJournal::Write(RunKind kind, const std::vector<JournaledRename>& plan)
{
    if (!file_.held())
        return;
    JournalText journal;
    journal.host = platform::HostName();
    journal.boot = platform::BootId();
    journal.kind = kind;
    journal.renames = plan;
    int error = file_.Rewrite(WrittenJournal(journal));
    if (error == 0)
        error = platform::SyncFolder(dir_, folder_);
    if (error != 0) {
        file_.Rewrite({});
        ThrowCannotWrite(shownFolder_, PathOf(std::string(kJournalName)), error);
    }
}

std::string ChangeJournal::PathOf(const std::string& name) const
{
    return folder_.empty() ? name : PathBelow(folder_, name);
}

JournalState FindJournalIn(platform::Dir dir, const std::string& folder)
{
    int error = 0;
    const std::string path = folder.empty() ? std::string(kJournalName) : PathBelow(folder, kJournalName);
    switch (platform::LockedFile::Test(dir, path, error)) {
    case platform::LockedFile::Outcome::Missing:
        return JournalState::None;
    case platform::LockedFile::Outcome::Busy:
        return JournalState::UnderWay;
    case platform::LockedFile::Outcome::Taken:
        return JournalState::Interrupted;
    case platform::LockedFile::Outcome::NoLocks:
        return JournalState::None;
    default:
        return JournalState::NotOurs;
    }
}

}  // namespace maps
