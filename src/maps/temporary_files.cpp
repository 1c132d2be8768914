// SPDX-License-Identifier: MIT
#include "maps/temporary_files.h"

#include "maps/journal_file.h"
#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/scratch_names.h"
#include "maps/system.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

namespace maps {

namespace {

constexpr std::string_view kPrefix = ".quellmir-";
constexpr std::string_view kRunSuffix = ".run";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTokenDigits = 16;

// What earlier versions named their temporaries, with their process id.
constexpr std::string_view kOldImportPrefix = ".quellmir-import-";
constexpr std::string_view kOldSetMark = ".quellmir-new-";

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsToken(std::string_view text)
{
    return text.size() == kTokenDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Drawn from the system's randomness each time: a forked child must not
// repeat its parent's tokens.
std::string NewToken()
{
    std::random_device device;
    const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    char digits[kTokenDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

std::string RunFileName(std::string_view token)
{
    return std::string(kPrefix).append(token).append(kRunSuffix);
}

std::string TemporaryName(std::string_view token, unsigned long number)
{
    return std::string(kPrefix).append(token).append("-").append(std::to_string(number)).append(kTemporarySuffix);
}

// The token of a run file's name, or empty.
std::optional<std::string_view> TokenOfRunFile(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kRunSuffix))
        return std::nullopt;
    const std::string_view token = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kRunSuffix.size());
    return IsToken(token) ? std::optional(token) : std::nullopt;
}

// The token of the run a temporary's name says it belongs to, or empty.
std::optional<std::string_view> TokenOfTemporary(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kTemporarySuffix))
        return std::nullopt;
    const std::string_view rest = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kTemporarySuffix.size());
    if (rest.size() < kTokenDigits + 2 || rest[kTokenDigits] != '-' || !IsDigits(rest.substr(kTokenDigits + 1)))
        return std::nullopt;
    const std::string_view token = rest.substr(0, kTokenDigits);
    return IsToken(token) ? std::optional(token) : std::nullopt;
}

std::optional<unsigned long> ParsedId(std::string_view digits)
{
    unsigned long id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (!IsDigits(digits) || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return id;
}

// The process id in an earlier version's temporary name: ".quellmir-import-ID-N.tmp"
// (an import's) or "NAME.quellmir-new-ID-N" (a set file's); empty for any other name.
std::optional<unsigned long> OldProcessOf(std::string_view name)
{
    std::string_view idAndNumber;
    if (name.starts_with(kOldImportPrefix) && name.ends_with(kTemporarySuffix)) {
        idAndNumber = name.substr(kOldImportPrefix.size(),
                                  name.size() - kOldImportPrefix.size() - kTemporarySuffix.size());
    } else if (const std::size_t mark = name.rfind(kOldSetMark); mark != std::string_view::npos && mark > 0) {
        idAndNumber = name.substr(mark + kOldSetMark.size());
    } else {
        return std::nullopt;
    }
    const std::size_t dash = idAndNumber.find('-');
    if (dash == std::string_view::npos || !IsDigits(idAndNumber.substr(dash + 1)))
        return std::nullopt;
    return ParsedId(idAndNumber.substr(0, dash));
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : PathBelow(folder, name);
}

// What a run file holds: the machine its run runs on. A share may take
// locks on each machine alone (NFS with local locks, SMB without byte-range
// locks), so another machine's run file is never taken for a killed one.
std::string RunFileText()
{
    return "host " + platform::HostName() + "\n";
}

// Whether a run file nobody holds is a killed run of this machine's, whose
// temporaries may go. One left empty was killed before it said where it
// ran: it goes only alone, while it has no temporaries.
bool IsKilledRun(const platform::LockedFile& run, bool hasTemporaries)
{
    constexpr std::uintmax_t kMaxRunFileBytes = 4096;
    std::string text;
    if (run.Size() > kMaxRunFileBytes || run.ReadAll(text) != 0)
        return false;
    return text == RunFileText() || (text.empty() && !hasTemporaries);
}

}  // namespace

std::string ScratchName(unsigned long number)
{
    static const std::string token = NewToken();
    return TemporaryName(token, number);
}

struct TemporaryFiles::Run {
    std::string folder;
    std::string token;
    platform::LockedFile file;
    unsigned long next = 0;
};

TemporaryFiles::TemporaryFiles(std::string folder) : run_(std::make_unique<Run>())
{
    run_->folder = std::move(folder);
    RemoveLeftovers(run_->folder);
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        run_->token = NewToken();
        int error = 0;
        const platform::LockedFile::Outcome outcome =
            run_->file.Take(platform::kCurrentDir, InFolder(run_->folder, RunFileName(run_->token)), true, error);
        if (outcome == platform::LockedFile::Outcome::Taken) {
            // Where it cannot be written, the run file says nothing, and what
            // a kill leaves of the run stays.
            run_->file.Rewrite(RunFileText());
            break;
        }
        // Busy or not a file: another run's name, however unlikely.
        if (outcome != platform::LockedFile::Outcome::Busy && outcome != platform::LockedFile::Outcome::NotOurs)
            break;
    }
}

TemporaryFiles::~TemporaryFiles()
{
    if (run_->file.held())
        run_->file.RemoveAndClose(platform::kCurrentDir, InFolder(run_->folder, RunFileName(run_->token)));
}

std::string TemporaryFiles::NextName()
{
    return TemporaryName(run_->token, run_->next++);
}

std::string TemporaryFiles::NextPath()
{
    return InFolder(run_->folder, NextName());
}

bool TemporaryFiles::held() const
{
    return run_->file.held();
}

void RemoveLeftovers(const std::string& folder)
{
    // By name alone: where the file system gives no entry types, a look at
    // each would cost a call a map; a folder so named refuses its removal.
    std::vector<std::string> ours;
    std::set<std::string> runs;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : PathOf(folder), error), end;
         !error && it != end; it.increment(error)) {
        std::string name = NameOf(it->path().filename());
        if (const std::optional<std::string_view> token = TokenOfRunFile(name))
            runs.emplace(*token);
        else if (TokenOfTemporary(name) || OldProcessOf(name))
            ours.push_back(std::move(name));
    }
    for (const std::string& token : runs) {
        const std::string runFile = InFolder(folder, RunFileName(token));
        platform::LockedFile run;
        int failure = 0;
        // Held while its temporaries go, so that no other run takes it meanwhile.
        if (run.Take(platform::kCurrentDir, runFile, false, failure) != platform::LockedFile::Outcome::Taken)
            continue;
        const bool hasTemporaries = std::any_of(ours.begin(), ours.end(), [&](const std::string& name) {
            return TokenOfTemporary(name) == std::string_view(token);
        });
        if (!IsKilledRun(run, hasTemporaries))
            continue;
        for (const std::string& name : ours)
            if (TokenOfTemporary(name) == std::string_view(token))
                platform::RemoveEntry(platform::kCurrentDir, InFolder(folder, name));
        run.RemoveAndClose(platform::kCurrentDir, runFile);
    }
    for (const std::string& name : ours)
        if (const std::optional<unsigned long> id = OldProcessOf(name);
            id && *id != platform::ProcessId() && !platform::ProcessRuns(*id))
            platform::RemoveEntry(platform::kCurrentDir, InFolder(folder, name));
}

}  // namespace maps
