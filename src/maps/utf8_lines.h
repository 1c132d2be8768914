// SPDX-License-Identifier: MIT
// Map text turned into UTF-8 with line feeds as it comes, piece by piece: a
// CRLF split between two pieces is still one line ending. Internal to the core.
#pragma once

#include "maps/maps.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace maps {

// The size of the pieces handed to `write`, give or take a character.
inline constexpr std::size_t kTextPieceBytes = 256 * 1024;

// The processor's instructions a writer uses: the fastest it has, or only
// the scan every x86-64 processor has (the tests run both; on other
// processors the two are the same).
enum class Steps { Fastest, Scanned };

class Utf8LineWriter {
public:
    // `write` must outlive the writer.
    explicit Utf8LineWriter(const TextPieceWriter& write, Steps steps = Steps::Fastest);

    // Converts the next bytes of the text; hands each full piece to `write`.
    void Add(std::string_view bytes);
    // Hands over what is left.
    void Finish();

private:
    const TextPieceWriter& write_;
    std::unique_ptr<char[]> piece_;  // left unset: its pages are touched only as it fills
    std::size_t used_ = 0;
    bool afterCr_ = false;  // the last byte added was a CR: a LF next is part of its ending
    bool wide_ = false;     // 64 bytes converted at once with AVX-512
};

}  // namespace maps
