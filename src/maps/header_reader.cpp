#include "maps/maps.h"
#include "maps/regular_file.h"
#include "maps/text_case.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace maps {

namespace {

// A kept line longer than this is refused rather than held in memory.
constexpr std::size_t kMaxKeptLine = 1024 * 1024;
// A map's header sits in its first few hundred bytes; one page reads it.
constexpr std::size_t kChunk = 4096;

// Lines of a map file, ended by CR, CRLF or a lone LF. Skipped lines pass
// through the buffer piece by piece, so no line is ever held whole unless kept.
class LineReader {
public:
    explicit LineReader(RegularFile& file) : file_(file) {}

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
        length_ = file_.Read(buffer_, kChunk);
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

    RegularFile& file_;
    char buffer_[kChunk];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    std::ptrdiff_t nextCr_ = -1;
    std::ptrdiff_t nextLf_ = -1;
    bool atEnd_ = false;
};

// The raw lines the header is built from.
struct HeaderLines {
    std::string b2, m1, m4, m5;
};

void SkipToHeader(LineReader& lines, const std::string& fileName, std::string_view lowerHeader,
                  const char* section)
{
    bool found = false;
    while (!found)
        if (!lines.NextEquals(lowerHeader, found))
            ThrowReadError(fileName, std::string("it has no \"") + section + "\" section");
}

HeaderLines ReadHeaderLines(const std::string& fileName)
{
    RegularFile file(fileName);
    LineReader lines(file);
    HeaderLines header;
    const auto endsInside = [&](const char* section) {
        ThrowReadError(fileName, std::string("the file ends inside the \"") + section + "\" section");
    };

    SkipToHeader(lines, fileName, "[basic]", "[Basic]");
    if (!lines.Skip() || !lines.Keep(header.b2, "[Basic]", 2) || !lines.Skip())
        endsInside("[Basic]");

    SkipToHeader(lines, fileName, "[map]", "[Map]");
    if (!lines.Keep(header.m1, "[Map]", 1) || !lines.Skip() || !lines.Skip() ||
        !lines.Keep(header.m4, "[Map]", 4) || !lines.Keep(header.m5, "[Map]", 5))
        endsInside("[Map]");
    return header;
}

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The line without its key of `keyLength` characters, whatever they are.
std::string_view AfterKey(std::string_view line, std::size_t keyLength, const std::string& fileName,
                          const char* section, int number)
{
    if (line.size() < keyLength)
        ThrowReadError(fileName, "line " + std::to_string(number) + " of the \"" + section +
                                     "\" section is too short for its key");
    return line.substr(keyLength);
}

}  // namespace

MapHeader ReadMapHeader(const std::string& fileName)
{
    // The file is closed before any of its values is used.
    const HeaderLines lines = ReadHeaderLines(fileName);
    MapHeader header;
    header.name = AfterKey(TrimSpaces(lines.b2), 5, fileName, "[Basic]", 2);
    header.theater = TrimSpaces(AfterKey(lines.m1, 8, fileName, "[Map]", 1));
    header.width = AfterKey(lines.m4, 6, fileName, "[Map]", 4);
    header.height = AfterKey(lines.m5, 7, fileName, "[Map]", 5);
    return header;
}

}  // namespace maps
