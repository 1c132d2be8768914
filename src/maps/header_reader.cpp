// SPDX-License-Identifier: MIT
#include "maps/header_reader.h"
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/regular_file.h"
#include "maps/text_case.h"
#include "maps/window_thread.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace maps {

namespace {

// A kept line longer than this is refused rather than held in memory.
constexpr std::size_t kMaxKeptLine = 1024 * 1024;
// A map's header sits in its first few hundred bytes; one page reads it.
constexpr std::size_t kChunk = 4096;
// Where the scan for the header gives up: far beyond any real map's header,
// and reached in tens of milliseconds, so a huge or endless file named like
// a map (a sparse file, a link into /proc) cannot keep the program busy.
constexpr std::uintmax_t kMaxScanBytes = 16 * 1024 * 1024;

// A map's bytes already in memory, read as a file is.
class TextSource {
public:
    TextSource(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    std::size_t Read(char* buffer, std::size_t size)
    {
        const std::size_t got = std::min(size, text_.size());
        std::memcpy(buffer, text_.data(), got);
        text_.remove_prefix(got);
        return got;
    }
    const std::string& FileName() const { return fileName_; }

private:
    std::string_view text_;
    const std::string& fileName_;
};

// Lines of a map file, ended by CR, CRLF or a lone LF. Skipped lines pass
// through the buffer piece by piece, so no line is ever held whole unless kept.
template <typename Source>
class LineReader {
public:
    explicit LineReader(Source& file) : file_(file) {}

    // Reads past one line. False when the file has no more lines.
    bool Skip()
    {
        return Next([](const char*, std::size_t) {});
    }

    // Reads one line and tells whether, lower-cased, it equals `lowerText`.
    // False when the file has no more lines.
    bool NextEquals(std::string_view lowerText, bool& equal)
    {
        std::size_t length = 0;
        equal = true;
        const bool read = Next([&](const char* piece, std::size_t size) {
            for (std::size_t i = 0; equal && i < size; ++i, ++length)
                equal = length < lowerText.size() && LowerChar(piece[i]) == lowerText[length];
        });
        equal = equal && length == lowerText.size();
        return read;
    }

    // Reads one line into `line`; throws MapError past kMaxKeptLine.
    // False when the file has no more lines.
    bool Keep(std::string& line, const char* section, int number)
    {
        line.clear();
        return Next([&](const char* piece, std::size_t size) {
            if (line.size() + size > kMaxKeptLine)
                ThrowReadError(file_.FileName(), "line " + std::to_string(number) + " of the \"" + section +
                                                     "\" section is longer than 1 MiB");
            line.append(piece, size);
        });
    }

private:
    bool Fill()
    {
        if (atEnd_)
            return false;
        if (scanned_ >= kMaxScanBytes)
            ThrowReadError(file_.FileName(), "its first " + std::to_string(kMaxScanBytes / (1024 * 1024)) +
                                                 " MiB hold no complete map header, and the reading stopped there");
        length_ = file_.Read(buffer_, kChunk);
        scanned_ += length_;
        position_ = 0;
        nextCr_ = nextLf_ = -1;
        atEnd_ = length_ == 0;
        return !atEnd_;
    }

    // The offset of the next CR or LF in the buffer, or length_. The offsets
    // of each are cached so that a file of LF lines is not scanned for CR
    // once a line, and the other way round.
    std::size_t LineEnd()
    {
        const auto find = [this](std::ptrdiff_t& cached, char c) {
            if (cached < static_cast<std::ptrdiff_t>(position_)) {
                const void* hit = std::memchr(buffer_ + position_, c, length_ - position_);
                cached = hit ? static_cast<const char*>(hit) - buffer_ : static_cast<std::ptrdiff_t>(length_);
            }
            return static_cast<std::size_t>(cached);
        };
        const std::size_t cr = find(nextCr_, '\r');
        const std::size_t lf = find(nextLf_, '\n');
        return std::min(cr, lf);
    }

    template <typename Sink>
    bool Next(Sink&& sink)
    {
        if (position_ == length_ && !Fill())
            return false;
        for (;;) {
            const std::size_t end = LineEnd();
            sink(buffer_ + position_, end - position_);
            if (end < length_) {
                const char ending = buffer_[end];
                position_ = end + 1;
                if (ending == '\r' && (position_ < length_ || Fill()) && buffer_[position_] == '\n')
                    ++position_;
                return true;
            }
            position_ = length_;
            if (!Fill())
                return true;  // the last line has no ending
        }
    }

    Source& file_;
    char buffer_[kChunk];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    std::ptrdiff_t nextCr_ = -1;
    std::ptrdiff_t nextLf_ = -1;
    std::uintmax_t scanned_ = 0;
    bool atEnd_ = false;
};


template <typename Lines>
void SkipToHeader(Lines& lines, const std::string& fileName, std::string_view lowerHeader,
                  const char* section)
{
    bool found = false;
    while (!found)
        if (!lines.NextEquals(lowerHeader, found))
            ThrowReadError(fileName, std::string("it has no \"") + section + "\" section");
}

// Reads the raw name, theater, width and height lines into the header's
// fields; the rules that cut them are applied after the file is closed.
template <typename Source>
MapHeader ReadHeaderLines(Source& file)
{
    const std::string& fileName = file.FileName();
    LineReader<Source> lines(file);
    MapHeader header;
    const auto endsInside = [&](const char* section) {
        ThrowReadError(fileName, std::string("the file ends inside the \"") + section + "\" section");
    };

    SkipToHeader(lines, fileName, "[basic]", "[Basic]");
    if (!lines.Skip() || !lines.Keep(header.name, "[Basic]", 2) || !lines.Skip())
        endsInside("[Basic]");

    SkipToHeader(lines, fileName, "[map]", "[Map]");
    if (!lines.Keep(header.theater, "[Map]", 1) || !lines.Skip() || !lines.Skip() ||
        !lines.Keep(header.width, "[Map]", 4) || !lines.Keep(header.height, "[Map]", 5))
        endsInside("[Map]");
    return header;
}

void TrimSpaces(std::string& text)
{
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    text.erase(text.find_last_not_of(' ') + 1);
}

// Removes the line's key of `keyLength` characters, whatever they are.
void RemoveKey(std::string& line, std::size_t keyLength, const std::string& fileName, const char* section,
               int number)
{
    if (line.size() < keyLength)
        ThrowReadError(fileName, "line " + std::to_string(number) + " of the \"" + section +
                                     "\" section is too short for its key");
    line.erase(0, keyLength);
}

// The rules work in place: a header costs no more strings than its four fields.
MapHeader CutHeaderLines(MapHeader header, const std::string& fileName)
{
    TrimSpaces(header.name);
    RemoveKey(header.name, 5, fileName, "[Basic]", 2);
    RemoveKey(header.theater, 8, fileName, "[Map]", 1);
    TrimSpaces(header.theater);
    RemoveKey(header.width, 6, fileName, "[Map]", 4);
    RemoveKey(header.height, 7, fileName, "[Map]", 5);
    return header;
}

}  // namespace

// The file is closed before any of its values is used.
MapHeader ReadMapHeaderAt(platform::Dir dir, const std::string& fileName)
{
    MapHeader lines;
    {
        RegularFile file(dir, fileName);
        lines = ReadHeaderLines(file);
    }
    return CutHeaderLines(std::move(lines), fileName);
}

MapHeader ReadMapHeaderFromText(std::string_view text, const std::string& fileName)
{
    TextSource source(text, fileName);
    return CutHeaderLines(ReadHeaderLines(source), fileName);
}

MapHeader ReadMapHeader(const std::string& fileName)
{
    detail::ExpectOffWindowThread();
    return ReadMapHeaderAt(platform::kCurrentDir, fileName);
}

MapHeader ReadMapHeader(const OpenFolder& folder, const std::string& fileName)
{
    detail::ExpectOffWindowThread();
    return ReadMapHeaderAt(DirOf(folder), fileName);
}

MapHeader ReadListedMapHeader(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe,
                              std::optional<std::uintmax_t>& bytes)
{
    MapHeader lines;
    {
        RegularFile file(entry, folder, probe);
        bytes = file.Size();
        lines = ReadHeaderLines(file);
    }
    return CutHeaderLines(std::move(lines), entry.fileName);
}

}  // namespace maps
