// SPDX-License-Identifier: MIT
#include "maps/change_journal.h"

#include "maps/no_replace_rename.h"
#include "maps/regular_file.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <locale>
#include <sstream>
#include <thread>

namespace maps {

namespace {

constexpr std::string_view kFirstLine = "quellmir rename journal 1";
constexpr std::string_view kReady = "ready";
// Far above the plan of the largest import (100,000 maps), and small enough
// to be read at once.
constexpr std::uintmax_t kMaxJournalBytes = 64 * 1024 * 1024;
// How long a change waits for another one's journal before it gives up.
constexpr auto kWaitForWriter = std::chrono::seconds(2);
constexpr auto kLookAgainEvery = std::chrono::milliseconds(20);
// The start of every temporary name of the program's own, the import's among them.
constexpr std::string_view kOwnPrefix = ".quellmir-";

// Names may hold any byte but the separator: those a line or field needs
// are written as %HH.
std::string Encoded(std::string_view name)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= 0x20 || code == 0x7F || c == '%') {
            out += '%';
            out += kHex[code >> 4];
            out += kHex[code & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size())
            return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error != std::errc() || end != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return fields;
}

bool IsBareName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(platform::kPathSeparators) == std::string_view::npos && name.find(':') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

struct Journal {
    std::string host;
    std::string boot;
    RunKind kind = RunKind::Whole;
    std::vector<JournaledRename> renames;
    bool ready = false;
};

const char* KindWord(RunKind kind)
{
    switch (kind) {
    case RunKind::Whole:
        return "whole";
    case RunKind::Each:
        return "each";
    case RunKind::Import:
        return "import";
    }
    return "whole";
}

std::string Written(const Journal& journal)
{
    std::ostringstream out;
    // Digits as digits, whatever locale the program set.
    out.imbue(std::locale::classic());
    out << kFirstLine << '\n'
        << "host " << Encoded(journal.host) << '\n'
        << "boot " << Encoded(journal.boot) << '\n'
        << "kind " << KindWord(journal.kind) << '\n';
    for (const JournaledRename& planned : journal.renames) {
        out << "rename " << Encoded(planned.rename.from) << ' ' << Encoded(planned.rename.to) << ' '
            << planned.mark.size << ' ' << planned.mark.modifiedNs << ' ';
        if (planned.hash)
            out << std::hex << *planned.hash << std::dec;
        else
            out << '-';
        out << '\n';
    }
    out << kReady << '\n';
    return out.str();
}

// The journal as read, or why it is none of ours. One whose writer was
// killed before it had written it all is read as far as it goes, not ready:
// its renames had not begun.
std::optional<Journal> Parsed(std::string_view text, std::string& why)
{
    Journal journal;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            break;  // a line cut short: the writer was killed while writing
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::vector<std::string_view> fields = Fields(line);
        ++number;
        if (journal.ready) {
            why = "it goes on after its last line";
            return std::nullopt;
        }
        if (number == 1) {
            if (line != kFirstLine) {
                why = "its first line is not a journal's";
                return std::nullopt;
            }
            continue;
        }
        if (line == kReady) {
            journal.ready = true;
            continue;
        }
        if (fields.size() == 2 && (fields[0] == "host" || fields[0] == "boot")) {
            const std::optional<std::string> value = Decoded(fields[1]);
            if (!value) {
                why = "line " + std::to_string(number) + " is not one a journal holds";
                return std::nullopt;
            }
            (fields[0] == "host" ? journal.host : journal.boot) = *value;
            continue;
        }
        if (fields.size() == 2 && fields[0] == "kind") {
            if (fields[1] == "whole")
                journal.kind = RunKind::Whole;
            else if (fields[1] == "each")
                journal.kind = RunKind::Each;
            else if (fields[1] == "import")
                journal.kind = RunKind::Import;
            else {
                why = "its kind of run is not known";
                return std::nullopt;
            }
            continue;
        }
        JournaledRename planned;
        const std::optional<std::string> from = fields.size() == 6 ? Decoded(fields[1]) : std::nullopt;
        const std::optional<std::string> to = fields.size() == 6 ? Decoded(fields[2]) : std::nullopt;
        std::uint64_t hash = 0;
        if (!from || !to || fields[0] != "rename" || !ParseNumber(fields[3], planned.mark.size) ||
            !ParseNumber(fields[4], planned.mark.modifiedNs) || (fields[5] != "-" && !ParseNumber(fields[5], hash, 16))) {
            why = "line " + std::to_string(number) + " is not one a journal holds";
            return std::nullopt;
        }
        // A journal in the folder is input like any file there: it may name
        // nothing outside the folder, and nothing but maps and the program's
        // own temporaries.
        const bool fromOurs = journal.kind == RunKind::Import ? from->starts_with(kOwnPrefix) : IsMapFileName(*from);
        if (!IsBareName(*from) || !IsBareName(*to) || !fromOurs || !IsMapFileName(*to)) {
            why = "line " + std::to_string(number) + " names a file that is not a map of the folder";
            return std::nullopt;
        }
        planned.rename = {*from, *to};
        if (fields[5] != "-")
            planned.hash = hash;
        journal.renames.push_back(std::move(planned));
    }
    return journal;
}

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

bool Describes(platform::Dir dir, const std::string& path, const JournaledRename& planned)
{
    const std::optional<platform::FileMark> mark = platform::MarkOf(dir, path);
    return mark && *mark == planned.mark && (!planned.hash || HashOf(dir, path) == planned.hash);
}

// Takes back a killed run's renames, the last first, each only while the
// file under its new name is still the one the journal describes.
InterruptedChange TakeBack(platform::Dir dir, const ChangeJournal& paths, const Journal& journal)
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
        throw MapError("Cannot change the folder \"" + shownFolder_ + "\": its journal cannot be written (" +
                           platform::ErrorText(error) + "). Nothing was renamed.",
                       path, platform::ErrorText(error));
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
    std::optional<Journal> journal;
    if (why.empty())
        journal = Parsed(text, why);
    if (!journal) {
        file_.Close();
        throw MapError(NotToTrust(shownFolder_, why), path, why);
    }
    recovered_ = TakeBack(dir_, *this, *journal);
    platform::SyncFolder(dir_, folder_);
    // Emptied, not removed: the lock stays taken for this run.
    if (const int error = file_.Rewrite({}); error != 0)
        throw MapError("Cannot change the folder \"" + shownFolder_ + "\": its journal cannot be written (" +
                           platform::ErrorText(error) + "). Nothing was renamed.",
                       path, platform::ErrorText(error));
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
    Journal journal;
    journal.host = platform::HostName();
    journal.boot = platform::BootId();
    journal.kind = kind;
    journal.renames = plan;
    int error = file_.Rewrite(Written(journal));
    if (error == 0)
        error = platform::SyncFolder(dir_, folder_);
    if (error != 0) {
        file_.Rewrite({});
        throw MapError("Cannot change the folder \"" + shownFolder_ + "\": its journal cannot be written (" +
                           platform::ErrorText(error) + "). Nothing was renamed.",
                       PathOf(std::string(kJournalName)), platform::ErrorText(error));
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
