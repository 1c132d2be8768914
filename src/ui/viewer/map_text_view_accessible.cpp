// SPDX-License-Identifier: MIT
#include "viewer/map_text_view_accessible.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "viewer/map_text_view.h"

// Presents a MapTextView to screen readers and other assistive tools through Qt's accessibility
// text interface. Qt gets the object from the Create factory and reaches the text methods through
// interface_cast; these read or change the view through View(), so answers follow its current
// text, cursor and selection. Offsets need no conversion, since one byte of the text is one
// character, but Qt passes them as int and the view takes std::size_t, so negative values have to
// be dealt with before the cast. Word, line and sentence queries share UnitAt, which turns an
// offset into a half-open range.
MapTextViewAccessible::MapTextViewAccessible(MapTextView& view)
    : QAccessibleWidget(&view, QAccessible::EditableText)
{
}

// Returning null for other classes lets Qt go on to its other factories. Qt's accessibility cache
// takes ownership of the new interface.
QAccessibleInterface* MapTextViewAccessible::Create(const QString& className, QObject* object)
{
    if (className == QLatin1String("MapTextView"))
        if (auto* view = qobject_cast<MapTextView*>(object))
            return new MapTextViewAccessible(*view);
    return nullptr;
}

MapTextView& MapTextViewAccessible::View() const
{
    // The cast holds because the constructor takes nothing but a MapTextView. The widget must
    // still exist, as the pointer is dereferenced unchecked.
    return *static_cast<MapTextView*>(widget());
}

void* MapTextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the exact base matters: the result travels as void*, so the compiler can't
    // adjust the pointer later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MapTextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The role is EditableText, so these flags have to tell clients that the text can be selected
    // but not changed.
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString MapTextViewAccessible::text(QAccessible::Text kind) const
{
    // Decodes the whole text at once, so the cost grows with the map's size.
    if (kind == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(kind);
}

void MapTextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = static_cast<int>(View().SelectionStart());
    *endOffset = static_cast<int>(View().SelectionEnd());
}

int MapTextViewAccessible::selectionCount() const
{
    return View().SelectionStart() == View().SelectionEnd() ? 0 : 1;
}

void MapTextViewAccessible::addSelection(int startOffset, int endOffset)
{
    // The view holds a single selection, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void MapTextViewAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the cursor, which stays where it is.
    if (selectionIndex == 0)
        View().Select(View().CursorPosition(), View().CursorPosition());
}

void MapTextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The start becomes the anchor and the end the cursor, so reversed offsets work: 9 and 4 leave
    // the cursor at 4, and selection() reports 4 to 9. Offsets past the end are clamped by Select.
    if (selectionIndex == 0 && startOffset >= 0 && endOffset >= 0)
        View().Select(static_cast<std::size_t>(startOffset), static_cast<std::size_t>(endOffset));
}

int MapTextViewAccessible::cursorPosition() const
{
    return static_cast<int>(View().CursorPosition());
}

void MapTextViewAccessible::setCursorPosition(int position)
{
    if (position >= 0)
        View().Select(static_cast<std::size_t>(position), static_cast<std::size_t>(position));
}

QString MapTextViewAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return View().Decoded(static_cast<std::size_t>(startOffset), static_cast<std::size_t>(endOffset));
}

int MapTextViewAccessible::characterCount() const
{
    // Counts the text as kept, with LF line endings: "a", CRLF, "b" counts as 3.
    return static_cast<int>(View().Lines().Size());
}

std::pair<int, int> MapTextViewAccessible::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    const TextLines& lines = View().Lines();
    const std::size_t line = lines.LineOf(static_cast<std::size_t>(offset));
    const auto lineStart = static_cast<int>(lines.LineStart(line));
    const auto lineEnd = static_cast<int>(lines.LineEnd(line));
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, count)};
    // The line break belongs to the line it ends; the last line has none, hence the limit. In
    // "ab\ncd", offset 1 gives 0 to 3 and offset 4 gives 3 to 5.
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return {lineStart, std::min(lineEnd + 1, count)};
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Within the line: map text has no word or sentence across lines.
        const QString lineText = text(lineStart, lineEnd);
        QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                              : QTextBoundaryFinder::Sentence,
                                   lineText);
        finder.setPosition(offset - lineStart);
        // An offset already on a boundary starts its own unit; otherwise the unit starts at the
        // boundary before it. In "ab cd", offset 4 gives 3 to 5, and offset 2 gives the space, 2
        // to 3.
        const int start = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        finder.setPosition(offset - lineStart);
        const int end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary. At the end of a line the unit is
        // then the line break itself, so stepping forward by units passes on to the next line.
        return {lineStart + std::max(start, 0), end < 0 ? std::min(lineEnd + 1, count) : lineStart + end};
    }
    case QAccessible::NoBoundary:
        break;
    }
    return {0, count};
}

QString MapTextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    const auto [start, end] = UnitAt(offset, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString MapTextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    const int unitStart = UnitAt(offset, boundaryType).first;
    // No unit comes before the first one, which is reported as -1 for both offsets with an empty
    // string.
    if (unitStart <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The character just before this unit lies in the previous one. By line in "ab\ncd", offset 4
    // has its unit start at 3, so offset 2 is looked up and gives 0 to 3.
    return textAtOffset(unitStart - 1, boundaryType, startOffset, endOffset);
}

QString MapTextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    const int unitEnd = UnitAt(offset, boundaryType).second;
    if (unitEnd >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The end of a range is exclusive, so it is already the first offset of the next unit.
    return textAtOffset(unitEnd, boundaryType, startOffset, endOffset);
}

QRect MapTextViewAccessible::characterRect(int offset) const
{
    // The offset equal to the count is accepted, because the cursor can stand after the last
    // character.
    if (offset < 0 || offset > characterCount())
        return {};
    const QRect cell = View().CharacterRect(static_cast<std::size_t>(offset));
    return QRect(View().viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int MapTextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = View().viewport()->mapFromGlobal(point);
    // OffsetAt would give the nearest character even for a point outside, so such points are
    // turned away first.
    if (!View().viewport()->rect().contains(inside))
        return -1;
    return static_cast<int>(View().OffsetAt(inside));
}

void MapTextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    if (startIndex < 0 || endIndex < startIndex)
        return;
    // The start is shown last, so that it wins when the range is too large to fit in the viewport.
    View().ShowOffset(static_cast<std::size_t>(endIndex));
    View().ShowOffset(static_cast<std::size_t>(startIndex));
}

QString MapTextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // Plain text: one run of the same look from start to end.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
