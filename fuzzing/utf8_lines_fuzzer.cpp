// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the one-pass writer a map is viewed with, both
// with the fastest steps the processor has and with the scanned ones, whole
// and in pieces whose length the first byte sets; every result must be what
// the two conversions it stands for give, so a wrong byte fails as surely as
// a crash.
#include "maps/maps.h"
#include "maps/utf8_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Written(std::string_view text, maps::Steps steps, std::size_t pieceLength)
{
    std::string written;
    const maps::TextPieceWriter write = [&written](std::string_view piece) { written += piece; };
    maps::Utf8LineWriter writer(write, steps);
    for (std::size_t at = 0; at < text.size(); at += pieceLength)
        writer.Add(text.substr(at, pieceLength));
    writer.Finish();
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t pieceLength = data[0] == 0 ? size : data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string expected = maps::Windows1252ToUtf8(text);
    maps::ToLineFeeds(expected);
    for (const maps::Steps steps : {maps::Steps::Fastest, maps::Steps::Scanned}) {
        if (Written(text, steps, pieceLength) != expected) {
            std::fprintf(stderr, "the writer's text differs from the two conversions'\n");
            std::abort();
        }
    }
    return 0;
}
