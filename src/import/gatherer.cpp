// SPDX-License-Identifier: MIT
#include "import/gatherer.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "import/names.h"
#include "import/system.h"

namespace importing {

namespace {

namespace fs = std::filesystem;

// The three named codes get texts of their own because the system's wording would mislead here:
// for ELOOP it speaks of too many levels of links, where the import met a link it does not follow.
std::string ReadReason(int error)
{
    switch (error) {
    case ELOOP:
        return "it is a link, which an import does not follow";
    case ENODEV:
        return "it is not a regular file";
    case EFBIG:
        return "it is larger than " + std::to_string(maps::kMaxMapTextBytes / (1024 * 1024)) + " MiB";
    default:
        return system::ErrorText(error);
    }
}

// Whether `inner` is `outer` or lies inside it, both made absolute.
bool IsInside(const fs::path& inner, const fs::path& outer)
{
    // Compares whole components, so "/a/maps2" is not inside "/a/maps", though the text begins the
    // same. Equal paths count as inside.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o)
            return false;
    return true;
}

}  // namespace

Gatherer::Gatherer(const std::string& mapsFolder, const ImportOptions& options, ImportReport& report, Sink sink)
    : mapsFolder_(mapsFolder.empty() ? "." : mapsFolder), options_(options), report_(report), sink_(std::move(sink))
{
}

// Sorts a source by what it is: a folder, a map by its name, or else a pack. fs::status follows
// links, so a link given as a source stands for its target, in line with followLinks being true
// for a single map.
void Gatherer::AddSource(const std::string& source)
{
    std::error_code error;
    const fs::file_status status = fs::status(system::PathOf(source), error);
    if (error)
        throw ImportError("Cannot import \"" + source + "\": " + system::ErrorText(error.value()) + ".");
    if (fs::is_directory(status))
        return AddFolder(source);
    if (maps::IsMapFileName(BaseName(source)))
        return AddFile(source, source, true);
    // A pack counts as one entry itself; AddFile does its own counting.
    CountEntry();
    ReadPack(source, source, *this);
}

void Gatherer::AddFolder(const std::string& folder)
{
    // Without this the walk would come upon the maps folder's own files and offer them for import.
    if (HoldsMapsFolder(folder)) {
        report_.notes.push_back("\"" + folder + "\" was passed over: it holds the maps folder itself.");
        return;
    }
    const auto fail = [&](const std::error_code& error) {
        throw ImportError("Cannot import the folder \"" + folder + "\": " + system::ErrorText(error.value()) + ".");
    };
    // Sorted, so that an import of the same folder goes the same way each time.
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(system::PathOf(folder), fs::directory_options::none, error);
    if (error)
        fail(error);
    // A failed increment sets error and moves the walk to its end, so the test after the loop is
    // the one that catches it.
    for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (error)
            fail(error);
        // The walk itself never follows a link to a folder.
        if (!walk->is_directory(error) || walk->is_symlink(error))
            files.push_back(walk->path());
    }
    if (error)
        fail(error);
    // In the list's order: ignoring case, then by bytes.
    const auto key = [](const fs::path& path) {
        std::string folded = system::NameOf(path);
        // Folds ASCII letters alone, so the order does not depend on the locale and the other
        // bytes of a UTF-8 name stay as they are.
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return folded;
    };
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        const std::string ka = key(a), kb = key(b);
        // "A.mpr" and "a.mpr" have equal keys, so the paths decide and "A.mpr" comes first.
        // Without this, std::sort could leave the two in either order.
        return ka != kb ? ka < kb : a < b;
    });
    for (const fs::path& file : files) {
        const std::string name = system::NameOf(file);
        const std::string shown = system::NameOf(file.lexically_relative(system::PathOf(folder)));
        AddFile(name, folder + "/" + shown, false);
    }
}

void Gatherer::AddFile(const std::string& path, const std::string& shown, bool followLinks)
{
    // Counted before the name is looked at, so files that are passed over use up the entry limit
    // too.
    CountEntry();
    Candidate candidate{std::string(BaseName(path)), shown, {}, {}};
    if (!maps::IsMapFileName(candidate.fileName))
        return PassOver(candidate.fileName, shown);
    if (const int error = system::ReadRegularFile(path, followLinks, maps::kMaxMapTextBytes, candidate.bytes)) {
        // A map file named on its own is a source that cannot be read.
        if (followLinks)
            throw ImportError("Cannot import \"" + shown + "\": " + ReadReason(error) + ".");
        // One unreadable file in a folder does not stop the import; it goes on to the sink with
        // its reason.
        candidate.refusal = ReadReason(error);
        candidate.bytes.clear();
    }
    // A file that could not be read adds 0, as its bytes were cleared.
    CountBytes(candidate.bytes.size());
    Offer(candidate);
}

bool Gatherer::HoldsMapsFolder(const std::string& folder) const
{
    std::error_code error;
    // Links and ".." are resolved on both sides, so two spellings of one folder compare as equal.
    // A path that cannot be resolved gives false.
    const fs::path source = fs::canonical(system::PathOf(folder), error);
    if (error)
        return false;
    const fs::path maps = fs::canonical(system::PathOf(mapsFolder_), error);
    return !error && IsInside(maps, source);
}

void Gatherer::CountEntry()
{
    // Counts first and compares after, so exactly kMaxImportEntries entries pass and the next one
    // throws.
    if (++entries_ > kMaxImportEntries)
        throw ImportError("Cannot import: the sources hold more than " + std::to_string(kMaxImportEntries) +
                          " files, far more than any map pack.");
    // A progress callback that returns false ends the import with Cancelled, a type apart from
    // ImportError, so that a stop is not taken for a failure.
    if (options_.progress && !options_.progress(entries_))
        throw Cancelled{};
}

void Gatherer::CountBytes(std::uintmax_t bytes)
{
    bytes_ += bytes;
    if (bytes_ > kMaxImportBytes)
        throw ImportError("Cannot import: the maps come to more than " +
                          std::to_string(kMaxImportBytes / (1024 * 1024 * 1024)) +
                          " GiB, far more than any map pack.");
}

void Gatherer::PassOver(std::string_view fileName, const std::string& shown)
{
    // Counts each file passed over, while a note is written just for those that look like packs.
    ++report_.passedOver;
    if (LooksLikePack(fileName))
        report_.notes.push_back("\"" + shown + "\" is a pack inside a pack or folder and was not opened.");
}

void Gatherer::Offer(Candidate& candidate)
{
    // A reason from reading is kept; the name is judged when there is none yet.
    if (candidate.refusal.empty())
        candidate.refusal = UnsafeNameReason(candidate.fileName);
    if (!candidate.refusal.empty())
        candidate.bytes.clear();
    // Refused candidates arrive here as well, with empty bytes, so the sink must look at refusal
    // before it uses the content.
    sink_(candidate);
}

}  // namespace importing
