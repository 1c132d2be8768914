// SPDX-License-Identifier: MIT
#include "import/gatherer.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "import/byte_size.h"
#include "import/names.h"
#include "import/system.h"
#include "maps/system.h"

namespace importing {

namespace {

namespace fs = std::filesystem;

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
        return maps::ErrorText(error);
    }
}

// Why a source that is neither a regular file nor a folder is refused.
std::string KindReason(fs::file_type type)
{
    switch (type) {
    case fs::file_type::fifo:
        return "it is a named pipe (FIFO), not a file or folder";
    case fs::file_type::character:
    case fs::file_type::block:
        return "it is a device, not a file or folder";
    case fs::file_type::socket:
        return "it is a socket, not a file or folder";
    default:
        return "it is neither a file nor a folder";
    }
}

// The last part of a path on this system, whole ("back\\slash.mpr" on Linux).
std::string FileNameOf(const std::string& path)
{
    return maps::NameOf(maps::PathOf(path).filename());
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

void Gatherer::AddSource(const std::string& source)
{
    // A source the user names may be a link; what it leads to must be a
    // regular file or a folder, never a FIFO or device that would block
    // the reading or never end.
    std::error_code error;
    const fs::file_status status = fs::status(maps::PathOf(source), error);
    if (error)
        throw ImportError("Cannot import \"" + source + "\": " + maps::ErrorText(error.value()) + ".");
    const std::size_t offered = offered_;
    if (!options_.callersPipe.empty() && source == options_.callersPipe && fs::is_fifo(status)) {
        CountEntry();
        ReadPack(source, source, *this, true);
    } else if (fs::is_directory(status)) {
        if (HoldsMapsFolder(source)) {
            report_.notes.push_back("\"" + source + "\" was passed over: it holds the maps folder itself.");
            return;
        }
        AddFolder(source);
    } else if (!fs::is_regular_file(status)) {
        throw ImportError("Cannot import \"" + source + "\": " + KindReason(status.type()) + ".");
    } else if (maps::IsMapFileName(FileNameOf(source))) {
        AddFile(source, source, true, true);
    } else if (options_.passOverStrayFiles && !LooksLikePack(FileNameOf(source))) {
        PassOver(FileNameOf(source), source, true);
        return;
    } else {
        // The pack itself is no file read: its entries are.
        AskToGoOn();
        ReadPack(source, source, *this);
    }
    if (offered_ == offered)
        report_.withoutMaps.push_back(source);
}

void Gatherer::AddFolder(const std::string& folder)
{
    const auto fail = [&](const std::error_code& error) {
        throw ImportError("Cannot import the folder \"" + folder + "\": " + maps::ErrorText(error.value()) + ".");
    };
    struct File {
        fs::path path;
        bool regular;  // not a link, FIFO or device
    };
    // Sorted, so that an import of the same folder goes the same way each time.
    std::vector<File> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(maps::PathOf(folder), fs::directory_options::none, error);
    if (error)
        fail(error);
    for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (error)
            fail(error);
        // The walk itself never follows a link to a folder.
        const fs::file_type type = walk->symlink_status(error).type();
        if (type != fs::file_type::directory)
            files.push_back({walk->path(), type == fs::file_type::regular});
    }
    if (error)
        fail(error);
    // In the list's order: ignoring case, then by bytes.
    const auto key = [](const fs::path& path) {
        std::string folded = maps::NameOf(path);
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        return folded;
    };
    std::sort(files.begin(), files.end(), [&](const File& a, const File& b) {
        const std::string ka = key(a.path), kb = key(b.path);
        return ka != kb ? ka < kb : a.path < b.path;
    });
    for (const File& file : files) {
        const std::string name = maps::NameOf(file.path);
        const std::string shown = maps::NameOf(file.path.lexically_relative(maps::PathOf(folder)));
        AddFile(name, folder + "/" + shown, false, file.regular);
    }
}

void Gatherer::AddFile(const std::string& path, const std::string& shown, bool followLinks, bool regular)
{
    CountEntry();
    // The file's own name, whole: a backslash in it is no folder's.
    Candidate candidate{FileNameOf(path), shown, {}, {}};
    if (!maps::IsMapFileName(candidate.fileName))
        return PassOver(candidate.fileName, shown, regular);
    if (const int error = system::ReadRegularFile(path, followLinks, maps::kMaxMapTextBytes, candidate.bytes)) {
        // A map file named on its own is a source that cannot be read.
        if (followLinks)
            throw ImportError("Cannot import \"" + shown + "\": " + ReadReason(error) + ".");
        candidate.refusal = ReadReason(error);
        candidate.bytes.clear();
    }
    CountBytes(candidate.bytes.size(), shown);
    Offer(candidate);
}

bool Gatherer::HoldsMapsFolder(const std::string& folder) const
{
    std::error_code error;
    const fs::path source = fs::canonical(maps::PathOf(folder), error);
    if (error)
        return false;
    const fs::path maps = fs::canonical(maps::PathOf(mapsFolder_), error);
    return !error && IsInside(maps, source);
}

void Gatherer::CountEntry()
{
    if (++entries_ > kMaxImportEntries)
        throw ImportError("Cannot import: the sources hold more than " + std::to_string(kMaxImportEntries) +
                          " files, far more than any map pack.");
    AskToGoOn();
}

void Gatherer::AskToGoOn() const
{
    if (options_.progress && !options_.progress(entries_))
        throw Cancelled{};
}

void Gatherer::CheckDeclared(std::uintmax_t bytes, const std::string& shown) const
{
    if (bytes > kMaxImportBytes - bytes_)
        throw ImportError("Cannot import \"" + shown + "\": its header says it unpacks to " + ByteSizeText(bytes) +
                          ", and an import unpacks at most " + ByteSizeText(kMaxImportBytes) +
                          ", far more than any map pack.");
}

void Gatherer::CountBytes(std::uintmax_t bytes, const std::string& shown)
{
    bytes_ += bytes;
    if (bytes_ > kMaxImportBytes)
        throw ImportError("Cannot import: the sources unpack to more than " + ByteSizeText(kMaxImportBytes) +
                          ", far more than any map pack (\"" + shown + "\" went past it).");
}

void Gatherer::CountUnpacked(std::uintmax_t bytes, const std::string& shown)
{
    CountBytes(bytes, shown);
    if (options_.progress && !options_.progress(entries_))
        throw Cancelled{};
}

void Gatherer::PassOver(std::string_view fileName, const std::string& shown, bool regular)
{
    if (!regular) {
        ++report_.notRegular;
        return;
    }
    ++report_.passedOver;
    if (LooksLikePack(fileName))
        report_.notes.push_back("\"" + shown + "\" is a pack inside a pack or folder and was not opened.");
}

void Gatherer::Offer(Candidate& candidate)
{
    ++offered_;
    if (candidate.refusal.empty())
        candidate.refusal = UnsafeNameReason(candidate.fileName);
    if (!candidate.refusal.empty())
        candidate.bytes.clear();
    sink_(candidate);
}

}  // namespace importing
