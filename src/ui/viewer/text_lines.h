// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text with LF line endings and the way to its lines, without an object a
// line: the start of every kLinesPerMark-th line is kept, and a line between
// two marks is found by scanning forward from the mark before it. A file of
// nothing but line feeds would cost four bytes a byte with every start kept.
// Offsets are byte offsets into the text; a line's end is the offset of its
// line feed, or the text's size for the last line.
class TextLines {
public:
    static constexpr std::size_t kLinesPerMark = 16;

    TextLines() = default;
    explicit TextLines(std::string text);

    std::string_view Text() const { return text_; }
    std::size_t Size() const { return text_.size(); }
    // At least one: an empty text is one empty line.
    std::size_t LineCount() const { return lineCount_; }
    // The longest line's length in bytes, and whether any line holds a tab.
    std::size_t LongestLine() const { return longestLine_; }
    bool HasTabs() const { return hasTabs_; }

    std::size_t LineStart(std::size_t line) const;
    std::size_t LineEnd(std::size_t line) const;
    std::string_view Line(std::size_t line) const;
    // The line an offset falls in; an offset past the end is in the last line.
    std::size_t LineOf(std::size_t offset) const;

private:
    std::size_t NextLineStart(std::size_t offset) const;

    std::string text_;
    // Offsets fit in 32 bits: the viewer takes files of at most 16 MiB.
    std::vector<std::uint32_t> marks_{0};
    std::size_t lineCount_ = 1;
    std::size_t longestLine_ = 0;
    bool hasTabs_ = false;
};
