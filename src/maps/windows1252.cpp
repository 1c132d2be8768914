// SPDX-License-Identifier: MIT
#include "maps/windows1252.h"

#include <algorithm>
#include <cstring>

#include "maps/maps.h"
#include "maps/utf8.h"

namespace maps {

namespace {

// 0x80..0x9F differ from Latin-1; the five unassigned codes stand for the C1
// controls of the same value, as Windows' own conversion does, so every byte
// decodes and encodes back to itself.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

int Windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    return kNoByte;
}

Utf8Character NextUtf8Character(std::string_view text, std::size_t offset)
{
    const std::optional<Utf8Sequence> sequence = DecodeUtf8(text, offset, false);
    if (!sequence)
        return {};
    return {static_cast<int>(sequence->value), sequence->length};
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    // ASCII, nearly every header text, is the same in UTF-8: it is copied in runs.
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (auto at = bytes.begin(); at != bytes.end();) {
        const auto run = std::find_if_not(at, bytes.end(), isAscii);
        text.append(at, run);
        if (run == bytes.end())
            break;
        AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(*run)));
        at = run + 1;
    }
    return text;
}

void ToLineFeeds(std::string& text)
{
    // An ending never grows, so the text is rewritten front to back over
    // itself, a run between two CRs at a time.
    const std::size_t size = text.size();
    std::size_t out = 0;
    for (std::size_t in = 0;;) {
        const std::size_t cr = std::min(text.find('\r', in), size);
        if (out != in)
            std::copy(text.begin() + static_cast<std::ptrdiff_t>(in), text.begin() + static_cast<std::ptrdiff_t>(cr),
                      text.begin() + static_cast<std::ptrdiff_t>(out));
        out += cr - in;
        if (cr == size)
            break;
        text[out++] = '\n';
        in = cr + 1 < size && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
    text.resize(out);
}

}  // namespace maps
