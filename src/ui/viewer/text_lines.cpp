// SPDX-License-Identifier: MIT
#include "viewer/text_lines.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

// Indexes the line feeds of a text once, then tells where a line starts or ends and which line
// holds an offset. The constructor fills the marks, the line count and the longest length, and the
// lookups only read them: they jump to the mark at or before the target and search forward feed by
// feed.
TextLines::TextLines(std::string text) : text_(std::move(text))
{
    if (text_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long for its line index");
    // One pass over the bytes: a plain loop, since a call a line would cost
    // more than the scan for a file of short lines.
    const char* bytes = text_.data();
    const std::size_t size = text_.size();
    std::size_t lineStart = 0;
    bool tabs = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        tabs |= c == '\t';
        if (c != '\n')
            continue;
        longestLine_ = std::max(longestLine_, i - lineStart);
        lineStart = i + 1;
        if (lineCount_++ % kLinesPerMark == 0)
            marks_.push_back(static_cast<std::uint32_t>(lineStart));
    }
    longestLine_ = std::max(longestLine_, size - lineStart);
    hasTabs_ = tabs;
    marks_.shrink_to_fit();
}

std::size_t TextLines::NextLineStart(std::size_t offset) const
{
    const std::size_t feed = text_.find('\n', offset);
    return feed == std::string::npos ? text_.size() : feed + 1;
}

std::size_t TextLines::LineStart(std::size_t line) const
{
    line = std::min(line, lineCount_ - 1);
    std::size_t start = marks_[line / kLinesPerMark];
    for (std::size_t i = line % kLinesPerMark; i > 0; --i)
        start = NextLineStart(start);
    return start;
}

std::size_t TextLines::LineEnd(std::size_t line) const
{
    return std::min(text_.find('\n', LineStart(line)), text_.size());
}

std::string_view TextLines::Line(std::size_t line) const
{
    const std::size_t start = LineStart(line);
    return std::string_view(text_).substr(start, LineEnd(line) - start);
}

std::size_t TextLines::LineOf(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    const auto mark = std::upper_bound(marks_.begin(), marks_.end(), offset) - 1;
    std::size_t line = static_cast<std::size_t>(mark - marks_.begin()) * kLinesPerMark;
    for (std::size_t start = *mark;;) {
        const std::size_t next = NextLineStart(start);
        // NextLineStart gives the text's size on the last line, so an offset equal to the size
        // never satisfies the first test; the line count ends the loop then.
        if (next > offset || line + 1 == lineCount_)
            return line;
        start = next;
        ++line;
    }
}
