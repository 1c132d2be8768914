// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the header reader through a real file, and checks
// each answer against a plain reading of the same bytes split into lines, so
// a fault at a buffer boundary shows up as a wrong header, not only as a crash.
// Each input is also read with a junk line in front that moves one of its line
// endings onto the last byte of a 4 KiB block, where a CR and its LF fall into
// different reads; random mutation alone would rarely put one there.
#include "maps/maps.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

bool EqualsLowered(std::string_view line, std::string_view lower)
{
    if (line.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<maps::MapHeader> ExpectedHeader(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    std::size_t basic = 0;
    while (basic < lines.size() && !EqualsLowered(lines[basic], "[basic]"))
        ++basic;
    if (basic + 3 >= lines.size())
        return std::nullopt;
    std::size_t map = basic + 4;
    while (map < lines.size() && !EqualsLowered(lines[map], "[map]"))
        ++map;
    if (map + 5 >= lines.size())
        return std::nullopt;

    const std::string_view name = Trim(lines[basic + 2]);
    const std::string_view theater = lines[map + 1];
    const std::string_view width = lines[map + 4];
    const std::string_view height = lines[map + 5];
    if (name.size() < 5 || theater.size() < 8 || width.size() < 6 || height.size() < 7)
        return std::nullopt;
    return maps::MapHeader{std::string(name.substr(5)), std::string(Trim(theater.substr(8))),
                           std::string(width.substr(6)), std::string(height.substr(7))};
}

struct ScratchFile {
    ScratchFile()
    {
        const char* folder = std::getenv("TMPDIR");
        path = std::string(folder && *folder ? folder : "/tmp") + "/quellmir-fuzz-XXXXXX.mpr";
        fd = ::mkstemps(path.data(), 4);
        if (fd < 0) {
            std::perror("mkstemps");
            std::abort();
        }
    }
    ~ScratchFile() { ::unlink(path.c_str()); }

    void Fill(const std::uint8_t* data, std::size_t size) const
    {
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
    }

    std::string path;
    int fd = -1;
};

// Reads `bytes` through the file and aborts on any difference from the reference.
void Check(const ScratchFile& file, std::string_view bytes)
{
    file.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::optional<maps::MapHeader> expected = ExpectedHeader(bytes);
    try {
        const maps::MapHeader header = maps::ReadMapHeader(file.path);
        if (!expected || header.name != expected->name || header.theater != expected->theater ||
            header.width != expected->width || header.height != expected->height) {
            std::fprintf(stderr, "the reader gave a header where a plain reading %s\n",
                         expected ? "gives another" : "fails");
            std::abort();
        }
    } catch (const maps::MapError& error) {
        if (expected) {
            std::fprintf(stderr, "the reader failed (%s) where a plain reading succeeds\n", error.what());
            std::abort();
        }
        if (std::string_view(error.what()).find(file.path) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the file: %s\n", error.what());
            std::abort();
        }
    }
}

constexpr std::size_t kBlock = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScratchFile file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(file, bytes);

    // The ending to move: the input's last byte picks one of the first few.
    std::vector<std::size_t> endings;
    for (std::size_t i = 0; i < bytes.size() && i < kBlock && endings.size() < 16; ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n')
            endings.push_back(i);
    if (endings.empty())
        return 0;
    const std::size_t ending = endings[static_cast<unsigned char>(bytes.back()) % endings.size()];
    const std::size_t padding = kBlock - 1 - ending;
    if (padding == 0)
        return 0;
    std::string moved(padding - 1, 'x');
    moved += '\n';
    moved += bytes;
    Check(file, moved);
    return 0;
}
