// SPDX-License-Identifier: MIT
#include "hostile_folder.h"

#include "map_files.h"

#include <QCryptographicHash>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile {

namespace {

// Builds a folder of awkward entries and reduces a folder tree to a map from relative name to
// description, so that two states of it can be compared as plain data. TakeSnapshot opens the top
// folder and Record walks down from it by descriptors, hashing regular files. AfterRenames edits
// such a record without touching the disk, and ViewedText holds by hand what text files made by
// FillFolder look like once decoded. Failed system calls throw with the text of errno, and a wrong
// name passed by a test throws std::logic_error.
[[noreturn]] void Fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// Bytes of every value, NULs among them, and no line ending at all.
std::string Garbage()
{
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 2048; ++i) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the byte is taken from
        // bits 16 to 23.
        const char c = static_cast<char>(state >> 16);
        // CR and LF become NUL, and so does each seventh byte from the first on, so the result has
        // NULs but no line to find.
        bytes += (c == '\r' || c == '\n' || i % 7 == 0) ? '\0' : c;
    }
    return bytes;
}

// A file's bytes as a hash. A file made only of holes reads as zeros, so its
// length says all its bytes without reading a gigabyte twice a test.
std::string ContentHash(int folder, const std::string& name, const std::string& path, const struct stat& info)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        Fail("cannot open", path);
    // SEEK_DATA fails with ENXIO when no data follows the offset. That holds for an empty file
    // too, so empty.mpr is recorded as "holes of 0 bytes".
    if (::lseek(fd, 0, SEEK_DATA) < 0 && errno == ENXIO) {
        ::close(fd);
        return "holes of " + std::to_string(info.st_size) + " bytes";
    }
    ::lseek(fd, 0, SEEK_SET);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        hash.addData(QByteArrayView(buffer, got));
    ::close(fd);
    if (got < 0)
        Fail("cannot read", path);
    return "file " + hash.result().toHex().toStdString();
}

// The names are collected and the stream closed before the caller goes deeper. The duplicate
// shares its read position with `folder`, so a descriptor that has been listed once stands at its
// end.
std::vector<std::string> NamesIn(int folder, const std::string& path)
{
    // fdopendir takes the descriptor over; the caller keeps its own.
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir)
        Fail("cannot list", path);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// Each entry is reached from its own folder's descriptor, so that a tree
// deeper than PATH_MAX is recorded whole.
void Record(int folder, const std::string& prefix, Snapshot& snapshot)
{
    for (const std::string& name : NamesIn(folder, prefix)) {
        const std::string relative = prefix + name;
        struct stat info {};
        // The link itself is inspected, not its target, so zero.mpr is recorded as a link and the
        // device behind it is not opened.
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            Fail("cannot inspect", relative);
        if (S_ISREG(info.st_mode)) {
            snapshot[relative] = ContentHash(folder, name, relative, info);
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlinkat(folder, name.c_str(), target, sizeof target);
            if (length < 0)
                Fail("cannot read the link", relative);
            snapshot[relative] = "link to " + std::string(target, static_cast<std::size_t>(length));
        } else if (S_ISDIR(info.st_mode)) {
            snapshot[relative] = "folder";
            const int below = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below < 0)
                Fail("cannot open", relative);
            Record(below, relative + "/", snapshot);
            ::close(below);
        } else {
            // Recorded by kind alone: opening a FIFO for reading would wait for a writer.
            snapshot[relative] = S_ISFIFO(info.st_mode) ? "fifo" : "special";
        }
    }
}

}  // namespace

std::string GoodMap(const std::string& name, const std::string& ending)
{
    return MapText({name, "SNOW", "64", "64"}, "[Notes]" + ending, ending);
}

Snapshot TakeSnapshot(const std::string& folder)
{
    // Only the top folder is opened by its whole path; folders below it are opened by name. The
    // top folder itself gets no entry.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail("cannot open", folder);
    Snapshot snapshot;
    Record(fd, "", snapshot);
    ::close(fd);
    return snapshot;
}

Snapshot AfterRenames(Snapshot snapshot, const std::map<std::string, std::string>& renames)
{
    for (const auto& [from, to] : renames) {
        // Taking the node out and changing its key keeps its content. Entries below a renamed
        // folder keep their old names, since one key changes per rename.
        auto entry = snapshot.extract(from);
        if (entry.empty())
            throw std::logic_error("no entry " + from + " to rename");
        entry.key() = to;
        snapshot.insert(std::move(entry));
    }
    return snapshot;
}

std::string ViewedText(const std::string& fileName)
{
    static const std::map<std::string, std::string> viewed{
        {"empty.mpr", ""},
        {"cr_only.mpr", GoodMap("CR Only", "\n")},
        {"lf_only.mpr", GoodMap("LF Only", "\n")},
        {"mixed.mpr", "[Basic]\nFormat=2\nName=Mixed Endings\n\n[Map]\nTheater=TEMPERATE\n"
                      "X=1\nY=1\nWidth=96\nHeight=96\n[Notes]\n"},
        {"no_basic.mpr", "Format=2\nName=No Basic\n\n[Map]\nTheater=SNOW\nX=1\nY=1\nWidth=64\nHeight=64\n\n[Notes]\n"},
        {"no_map.mpr", "[Basic]\nFormat=2\nName=No Map\n\n[Notes]\nTheater=SNOW\n"},
        {"map_first.mpr", "[Map]\nTheater=SNOW\nX=1\nY=1\nWidth=64\nHeight=64\n[Basic]\nFormat=2\nName=Map First\n\n"},
        {"cut_in_basic.mpr", "[Basic]\nFormat=2\nName=Cut In Basic"},
        {"cut_in_map.mpr", "[Basic]\nFormat=2\nName=Cut In Map\n\n[Map]\nTheater=SNOW\nX=1"},
        {kGone, GoodMap("Gone", "\n")},
        {kNotUtf8, GoodMap("Caf\u00e9 Terrace", "\n")},
        {kLongName, GoodMap("Long Name", "\n")},
        {".mpr", GoodMap("Only An Extension", "\n")},
        {"a.MPR", GoodMap("Capital Extension", "\n")},
        {"alpha.mpr", GoodMap("Alpha Enabled", "\n")},
        {"alpha.mps", GoodMap("Alpha Disabled", "\n")},
    };
    const auto found = viewed.find(fileName);
    if (found == viewed.end())
        throw std::logic_error("no viewed text for " + fileName);
    return found->second;
}

// The folder must not hold these names yet: mkdir, symlink and mkfifo fail on an existing one.
void FillFolder(const std::string& folder)
{
    const auto at = [&](const std::string& name) { return folder + "/" + name; };

    WriteFile(at("empty.mpr"), "");
    WriteFile(at("garbage.mpr"), Garbage());
    WriteFile(at("cr_only.mpr"), GoodMap("CR Only", "\r"));
    WriteFile(at("lf_only.mpr"), GoodMap("LF Only", "\n"));
    // In "\r\r\n" the first CR ends the name line and the CRLF ends an empty one, so the viewed
    // text has two line feeds there.
    WriteFile(at("mixed.mpr"), "[Basic]\r\nFormat=2\nName=Mixed Endings\r\r\n[Map]\rTheater=TEMPERATE\r\n"
                                "X=1\nY=1\rWidth=96\r\nHeight=96\n[Notes]\r");
    WriteFile(at("no_basic.mpr"), GoodMap("No Basic").substr(std::string("[Basic]\r\n").size()));
    WriteFile(at("no_map.mpr"), "[Basic]\r\nFormat=2\r\nName=No Map\r\n\r\n[Notes]\r\nTheater=SNOW\r\n");
    WriteFile(at("map_first.mpr"), "[Map]\r\nTheater=SNOW\r\nX=1\r\nY=1\r\nWidth=64\r\nHeight=64\r\n"
                                    "[Basic]\r\nFormat=2\r\nName=Map First\r\n\r\n");
    WriteFile(at("cut_in_basic.mpr"), "[Basic]\r\nFormat=2\r\nName=Cut In Basic");
    WriteFile(at("cut_in_map.mpr"), "[Basic]\r\nFormat=2\r\nName=Cut In Map\r\n\r\n[Map]\r\nTheater=SNOW\r\nX=1");

    // Extending an empty file writes no data: 1 << 30 is 1,073,741,824 bytes, a single hole.
    WriteFile(at(kSparse), "");
    if (::truncate(at(kSparse).c_str(), kSparseBytes) != 0)
        Fail("cannot extend", at(kSparse));

    if (::mkdir(at("folder.mpr").c_str(), 0755) != 0)
        Fail("cannot create", at("folder.mpr"));
    WriteFile(at("folder.mpr/inside.mpr"), GoodMap("Inside A Folder"));
    if (::symlink("no-such-target", at("dangling.mpr").c_str()) != 0)
        Fail("cannot link", at("dangling.mpr"));
    // A name that reads as markup, on an entry that no window can read.
    if (::symlink("no-such-target", at(kMarkup).c_str()) != 0)
        Fail("cannot link", at(kMarkup));
    if (::mkfifo(at("fifo.mpr").c_str(), 0644) != 0)
        Fail("cannot create", at("fifo.mpr"));
    // The device never reports an end, so a loop that reads until the end would not stop.
    if (::symlink("/dev/zero", at("zero.mpr").c_str()) != 0)
        Fail("cannot link", at("zero.mpr"));

    WriteFile(at(kGone), GoodMap("Gone"));
    // The byte E9 is é in Windows-1252, but alone it is not valid UTF-8, in the text as in the
    // name.
    WriteFile(at(kNotUtf8), GoodMap("Caf\xe9 Terrace"));
    // 251 letters and ".mpr" make 255 bytes, the usual limit for one name on Linux file systems.
    WriteFile(at(kLongName), GoodMap("Long Name"));
    WriteFile(at("mpr"), GoodMap("No Extension"));
    WriteFile(at(".mpr"), GoodMap("Only An Extension"));
    WriteFile(at("a.MPR"), GoodMap("Capital Extension"));
    // Each of this pair has the name the other would get on a change of status.
    WriteFile(at("alpha.mpr"), GoodMap("Alpha Enabled"));
    WriteFile(at("alpha.mps"), GoodMap("Alpha Disabled"));
}

}  // namespace hostile
