// SPDX-License-Identifier: MIT
#include "viewer/map_text_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "maps/maps.h"
#include "shared/windows1252.h"
#include "viewer/map_text_view_accessible.h"

namespace {

// Where the plain-text view put its text: the document's margin around it,
// and a tab stop every 80 pixels from the line's left edge.
constexpr int kMargin = 4;
constexpr qreal kTabStop = 80;
constexpr int kCursorWidth = 1;
// At most twenty scroll steps a second while the mouse is held outside the viewport.
constexpr int kDragScrollMilliseconds = 50;

// The stop strictly past x, so that a tab is never without width: x = 79 gives 80, and x = 80
// gives 160.
qreal NextTabStop(qreal x)
{
    return (std::floor(x / kTabStop) + 1) * kTabStop;
}

// Letters, digits and the underscore, as Windows-1252 decodes them.
bool IsWordByte(char byte)
{
    // Filled at the first call, so that scanning a word costs a lookup for each byte and not a
    // decoding.
    static const std::array<bool, 256> word = [] {
        std::array<bool, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QString decoded = FromWindows1252(std::string_view(&c, 1));
            table[static_cast<std::size_t>(b)] =
                decoded.size() == 1 && (decoded[0].isLetterOrNumber() || decoded[0] == QLatin1Char('_'));
        }
        return table;
    }();
    // Where char is signed, bytes above 127 are negative and would index outside the table without
    // the cast.
    return word[static_cast<unsigned char>(byte)];
}

}  // namespace

MapTextView::MapTextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The static makes the installation run once however many views are created; the comma gives
    // the call a value to initialise it with.
    static const bool accessibleInstalled = (QAccessible::installFactory(&MapTextViewAccessible::Create), true);
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    UpdateMetrics();
}

void MapTextView::SetMapText(std::string mapText)
{
    // The old text goes first, and the new one is converted where it lies:
    // the viewer never holds a map's text twice.
    lines_ = TextLines();
    maps::ToLineFeeds(mapText);
    lines_ = TextLines(std::move(mapText));
    // Offsets into the old text could lie past the end of the new one.
    cursor_ = anchor_ = 0;
    goalX_ = -1;
    // UpdateScrollBars takes the horizontal range from widest_, so the measuring comes first.
    widest_ = WidestLine();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    // Told as Qt's own text views tell it: the new text, without the old.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, QString(), Decoded(0, lines_.Size()));
        QAccessible::updateAccessibility(&update);
    }
}

// Goes through SetMapText so that cursor, scroll bars and accessibility clients follow the emptied
// text.
void MapTextView::Clear()
{
    SetMapText({});
}

// Both offsets count bytes and are clamped, as substr throws when it starts past the end. In a
// text of 10 bytes, 8 to 20 decodes bytes 8 and 9, and 12 to 20 gives an empty string.
QString MapTextView::Decoded(std::size_t start, std::size_t end) const
{
    end = std::min(end, lines_.Size());
    start = std::min(start, end);
    return FromWindows1252(lines_.Text().substr(start, end - start));
}

// The anchor is set first because MoveCursor, told to extend, leaves it alone and announces the
// selection between the two. MoveCursor clamps the cursor's end.
void MapTextView::Select(std::size_t anchor, std::size_t cursor)
{
    anchor_ = std::min(anchor, lines_.Size());
    MoveCursor(cursor, true);
}

void MapTextView::SelectAll()
{
    // Where the user is reading stays in sight, as in a plain-text view.
    anchor_ = 0;
    // Set directly, since MoveCursor would scroll to the end of the text.
    cursor_ = lines_.Size();
    goalX_ = -1;
    RestartBlink();
    viewport()->update();
    NotifyCursorAndSelection();
    ShareSelection();
}

// With nothing selected the clipboard keeps what it holds.
void MapTextView::Copy() const
{
    if (SelectionStart() != SelectionEnd())
        QGuiApplication::clipboard()->setText(Decoded(SelectionStart(), SelectionEnd()));
}

// --- Geometry -----------------------------------------------------------------

void MapTextView::UpdateMetrics()
{
    const QFontMetricsF metrics(font());
    // One width stands for every character, so the column arithmetic holds only for a fixed-pitch
    // font. The lower limits here and on the line height keep later divisions from dividing by
    // zero.
    charWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('x')));
    lineHeight_ = std::max(1, qCeil(metrics.height()));
    ascent_ = metrics.ascent();
    // Measured in pixels, so a new character width makes the old value stale.
    widest_ = WidestLine();
    UpdateScrollBars();
    viewport()->update();
}

// The viewport x of a line's left edge: 4 when unscrolled, -96 when scrolled by 100 pixels.
int MapTextView::TextLeft() const
{
    return kMargin - horizontalScrollBar()->value();
}

// Counts whole lines only, and at least one so that paging still moves in a tiny viewport. A
// height of 177 with 15-pixel lines gives (177 - 8) / 15 = 11.
int MapTextView::VisibleLines() const
{
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
}

// Gives `end` when the range holds no tab; callers compare the two to know that a line's last run
// is reached.
std::size_t MapTextView::FindTab(std::size_t from, std::size_t end) const
{
    const std::size_t tab = lines_.Text().substr(from, end - from).find('\t');
    return tab == std::string_view::npos ? end : from + tab;
}

// Pixels from the line's left edge to the column, added up run by run between tabs. With cells of
// 8 pixels, a line of two letters, a tab and a letter has column 2 at 16, column 3 at 80 and
// column 4 at 88.
qreal MapTextView::ColumnX(std::size_t lineStart, std::size_t column) const
{
    const std::size_t end = lineStart + column;
    qreal x = 0;
    for (std::size_t at = lineStart;;) {
        const std::size_t tab = FindTab(at, end);
        x += static_cast<qreal>(tab - at) * charWidth_;
        if (tab == end)
            return x;
        x = NextTabStop(x);
        at = tab + 1;
    }
}

// The inverse of ColumnX: the column whose left edge lies nearest to x. With cells of 8 pixels x =
// 11 gives column 1 and x = 12 column 2. Anything right of the text gives the line's length.
std::size_t MapTextView::ColumnAt(std::size_t line, qreal x) const
{
    const std::size_t start = lines_.LineStart(line);
    const std::size_t end = lines_.LineEnd(line);
    qreal runX = 0;
    for (std::size_t at = start; at < end;) {
        const std::size_t tab = FindTab(at, end);
        const qreal runEnd = runX + static_cast<qreal>(tab - at) * charWidth_;
        if (x < runEnd) {
            // A point in the left margin has a negative x, which must not reach the cast to an
            // unsigned type.
            const qreal cell = std::max<qreal>(0, std::round((x - runX) / charWidth_));
            return at - start + std::min(static_cast<std::size_t>(cell), tab - at);
        }
        if (tab == end)
            break;
        const qreal tabEnd = NextTabStop(runEnd);
        // A tab counts as passed once x is beyond its middle: for one from 16 to 80, x = 48 gives
        // the column before it and x = 49 the one after.
        if (x < tabEnd)
            return tab - start + (x - runEnd > (tabEnd - runEnd) / 2 ? 1 : 0);
        runX = tabEnd;
        at = tab + 1;
    }
    return end - start;
}

qreal MapTextView::WidestLine() const
{
    // Without tabs the longest line is also the widest. With them it need not be: forty letters of
    // 8 pixels take 320, five tabs take 400.
    if (!lines_.HasTabs())
        return static_cast<qreal>(lines_.LongestLine()) * charWidth_;
    // One pass over the bytes, as a call a line would cost a file of short
    // lines more than the work itself.
    qreal widest = 0;
    qreal runX = 0;
    // Characters since the last tab or line start; runX is where that run begins. The count
    // becomes pixels only when a tab, a line feed or the end of the text closes the run.
    std::size_t run = 0;
    for (const char c : lines_.Text()) {
        if (c == '\n') {
            widest = std::max(widest, runX + static_cast<qreal>(run) * charWidth_);
            runX = 0;
            run = 0;
        } else if (c == '\t') {
            runX = NextTabStop(runX + static_cast<qreal>(run) * charWidth_);
            run = 0;
        } else {
            ++run;
        }
    }
    // The last line has no line feed to close it inside the loop.
    return std::max(widest, runX + static_cast<qreal>(run) * charWidth_);
}

void MapTextView::UpdateScrollBars()
{
    const int visible = VisibleLines();
    const auto lines = static_cast<int>(lines_.LineCount());
    verticalScrollBar()->setRange(0, std::max(0, lines - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    const int width = viewport()->width();
    // A line of 16 MiB of tabs is over a billion pixels wide: near the
    // scroll bar's limit, so the range is kept within it.
    constexpr qreal kWidestRange = std::numeric_limits<int>::max() / 2;
    // The cursor's own width is included so that it can be scrolled into sight behind the last
    // character of the widest line.
    const int content = qCeil(std::min(widest_, kWidestRange)) + 2 * kMargin + kCursorWidth;
    horizontalScrollBar()->setRange(0, std::max(0, content - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(20);
}

// In viewport coordinates, so an offset scrolled out of sight gives a rectangle outside the
// viewport. A tab reaches to its stop; a line feed and the end of the text take one cell.
QRect MapTextView::CharacterRect(std::size_t offset) const
{
    offset = std::min(offset, lines_.Size());
    const std::size_t line = lines_.LineOf(offset);
    const std::size_t start = lines_.LineStart(line);
    const qreal left = ColumnX(start, offset - start);
    // The end of the text is a valid cursor offset but has no byte to look at, hence the size test
    // first.
    const bool isTab = offset < lines_.Size() && lines_.Text()[offset] == '\t';
    const qreal right = isTab ? NextTabStop(left) : left + charWidth_;
    const int top = kMargin + (static_cast<int>(line) - verticalScrollBar()->value()) * lineHeight_;
    return QRectF(TextLeft() + left, top, right - left, lineHeight_).toAlignedRect();
}

std::size_t MapTextView::OffsetAt(QPoint point) const
{
    // Rounded down and not towards zero: 3 pixels above the first line must give row -1, where
    // integer division would give 0.
    const int row = static_cast<int>(std::floor(static_cast<qreal>(point.y() - kMargin) / lineHeight_));
    // Added in 64 bits so that the sum cannot overflow before it is clamped. The clamp needs
    // LineCount() to be at least 1, for an empty text too.
    const qint64 line = std::clamp<qint64>(qint64{verticalScrollBar()->value()} + row, 0,
                                           static_cast<qint64>(lines_.LineCount()) - 1);
    const auto index = static_cast<std::size_t>(line);
    return lines_.LineStart(index) + ColumnAt(index, point.x() - TextLeft());
}

void MapTextView::ShowOffset(std::size_t offset)
{
    const std::size_t line = lines_.LineOf(offset);
    const int visible = VisibleLines();
    QScrollBar* vertical = verticalScrollBar();
    if (static_cast<qint64>(line) < vertical->value())
        vertical->setValue(static_cast<int>(line));
    else if (static_cast<qint64>(line) >= qint64{vertical->value()} + visible)
        vertical->setValue(static_cast<int>(line) - visible + 1);

    const std::size_t start = lines_.LineStart(line);
    const int x = qFloor(ColumnX(start, offset - start));
    // What is left between the margins once the cursor has its place, so that it is drawn whole at
    // the right edge.
    const int room = viewport()->width() - 2 * kMargin - kCursorWidth;
    QScrollBar* horizontal = horizontalScrollBar();
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x > horizontal->value() + room)
        horizontal->setValue(x - room);
}

// --- Painting -------------------------------------------------------------------

void MapTextView::PaintLine(QPainter& painter, std::size_t start, int top, qreal from, qreal to) const
{
    // A failed find gives npos, the largest value, so the smaller of the two is then the end of
    // the text.
    const std::size_t end = std::min(lines_.Text().find('\n', start), lines_.Size());
    const qreal baseline = top + ascent_;
    qreal runX = 0;
    // `from` and `to` count from the line's left edge, as runX does. Ending at the first run past
    // `to` also keeps the cast of (to - runX) below from a negative number.
    for (std::size_t at = start; runX <= to;) {
        const std::size_t tab = FindTab(at, end);
        const qreal runEnd = runX + static_cast<qreal>(tab - at) * charWidth_;
        if (runEnd >= from && tab > at) {
            // Only the cells in sight are decoded, which keeps a very long line cheap to paint.
            // With 8-pixel cells in a line without tabs, from = 100 and to = 300 give first = 12
            // and last = 39.
            const auto first = static_cast<std::size_t>(std::max<qreal>(0, std::floor((from - runX) / charWidth_)));
            const std::size_t last =
                std::min(tab - at, static_cast<std::size_t>(std::ceil((to - runX) / charWidth_)) + 1);
            if (first < last)
                painter.drawText(QPointF(TextLeft() + runX + static_cast<qreal>(first) * charWidth_, baseline),
                                 Decoded(at + first, at + last));
        }
        if (tab == end)
            break;
        runX = NextTabStop(runEnd);
        at = tab + 1;
    }
}

void MapTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& colours = palette();
    // The visible span measured from a line's left edge: scrolled by 100 pixels, TextLeft() is -96
    // and this is 96.
    const qreal from = -TextLeft();
    const qreal to = from + viewport()->width();
    const std::size_t selectionStart = SelectionStart();
    const std::size_t selectionEnd = SelectionEnd();
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    // One line more than fits, for the one cut off at the bottom edge.
    const std::size_t last =
        std::min(lines_.LineCount(), first + static_cast<std::size_t>(viewport()->height() / lineHeight_) + 1);

    const std::size_t cursorLine = lines_.LineOf(cursor_);
    std::size_t start = lines_.LineStart(first);
    for (std::size_t line = first; line < last; ++line) {
        const int top = kMargin + static_cast<int>(line - first) * lineHeight_;
        const std::size_t end = std::min(lines_.Text().find('\n', start), lines_.Size());
        painter.setPen(colours.color(QPalette::Text));
        PaintLine(painter, start, top, from, to);
        // The selected part in the highlight, its line feed as half a cell,
        // as a plain-text view shows it.
        if (selectionStart <= end && selectionEnd > start) {
            // The selection is cut to this line: one that began further up starts here at x = 0.
            const qreal left = ColumnX(start, std::max(selectionStart, start) - start);
            qreal right = ColumnX(start, std::min(selectionEnd, end) - start);
            if (selectionEnd > end)
                right += charWidth_ / 2;
            const QRectF band(TextLeft() + left, top, right - left, lineHeight_);
            painter.fillRect(band, colours.brush(QPalette::Highlight));
            // PaintLine draws whole cells and may reach past the band, so the clip holds it in;
            // restoring lifts the clip before the cursor and the next line are drawn.
            painter.save();
            painter.setClipRect(band);
            painter.setPen(colours.color(QPalette::HighlightedText));
            PaintLine(painter, start, top, std::max(from, left), std::min(to, right));
            painter.restore();
        }
        // Drawn after the highlight, which would cover it.
        if (cursorShown_ && hasFocus() && line == cursorLine)
            painter.fillRect(QRectF(TextLeft() + ColumnX(start, cursor_ - start), top, kCursorWidth, lineHeight_),
                             colours.brush(QPalette::Text));
        // A line feed is one byte, so the next line starts right behind it and needs no lookup.
        // After the text's last line this lies past the end, but the loop stops there.
        start = end + 1;
    }
}

// --- Cursor and selection -------------------------------------------------------

void MapTextView::MoveCursor(std::size_t position, bool extend, bool keepGoalX)
{
    // Callers may pass a position past the end, as SelectWordAt does at the end of the text.
    cursor_ = std::min(position, lines_.Size());
    if (!extend)
        anchor_ = cursor_;
    // Any move but a vertical one drops the x that line and page moves aim for; -1 stands for
    // none.
    if (!keepGoalX)
        goalX_ = -1;
    ShowOffset(cursor_);
    RestartBlink();
    viewport()->update();
    NotifyCursorAndSelection();
}

// Needs goalX_ set by the caller. With goalX_ = 240 and cells of 8 pixels, a line of 10 characters
// gives column 10 and a following one of 50 gives column 30 again, so a short line does not pull
// the cursor left for good.
std::size_t MapTextView::LineMove(int lines) const
{
    const std::size_t line = lines_.LineOf(cursor_);
    const qint64 target = std::clamp<qint64>(static_cast<qint64>(line) + lines, 0,
                                             static_cast<qint64>(lines_.LineCount()) - 1);
    const auto index = static_cast<std::size_t>(target);
    return lines_.LineStart(index) + ColumnAt(index, goalX_);
}

std::size_t MapTextView::WordStart(std::size_t offset, bool forward) const
{
    const std::string_view text = lines_.Text();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (forward) {
        // From a line's end the cursor goes to the start of the next line and not past its first
        // word.
        if (offset < text.size() && text[offset] == '\n')
            return offset + 1;
        while (offset < text.size() && IsWordByte(text[offset]))
            ++offset;
        while (offset < text.size() && isBlank(text[offset]))
            ++offset;
        return offset;
    }
    // Backwards the blanks go first, then the word before them: in "ab  cd", offset 4 leads to 0.
    // Where neither loop moves, at punctuation or a line feed, the cursor steps back one byte so
    // that it does not stand still.
    const std::size_t from = offset;
    while (offset > 0 && isBlank(text[offset - 1]))
        --offset;
    while (offset > 0 && IsWordByte(text[offset - 1]))
        --offset;
    return offset == from && offset > 0 ? offset - 1 : offset;
}

void MapTextView::SelectWordAt(std::size_t offset)
{
    const std::string_view text = lines_.Text();
    // Off a word a single byte is selected; at the end of the text, clamping leaves the selection
    // empty.
    if (offset >= text.size() || !IsWordByte(text[offset])) {
        Select(offset, offset + 1);
        return;
    }
    std::size_t start = offset;
    std::size_t end = offset;
    while (start > 0 && IsWordByte(text[start - 1]))
        --start;
    // `end` is one past the word: a click on either letter of "ab" in "x ab;" selects offsets 2 to
    // 4.
    while (end < text.size() && IsWordByte(text[end]))
        ++end;
    Select(start, end);
}

// Reads the members, so cursor and anchor must both be in place before the call.
void MapTextView::NotifyCursorAndSelection()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(this, static_cast<int>(SelectionStart()),
                                           static_cast<int>(SelectionEnd()));
    QAccessible::updateAccessibility(&selected);
}

// Hands the selection to the system's selection clipboard, where there is one. MoveCursor leaves
// this to its callers, so that a drag decodes the selected text once at release and not at each
// mouse movement.
void MapTextView::ShareSelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && SelectionStart() != SelectionEnd())
        clipboard->setText(Decoded(SelectionStart(), SelectionEnd()), QClipboard::Selection);
}

void MapTextView::RestartBlink()
{
    // Shown at once so that the cursor can be followed while it moves. The flash time covers on
    // and off, so 1000 ms toggles it every 500; with a time of zero it stays on.
    cursorShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0 && hasFocus())
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

// --- Input ----------------------------------------------------------------------

void MapTextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        SelectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        Copy();
        return;
    }
    using Key = QKeySequence::StandardKey;
    const int page = VisibleLines();
    const std::size_t line = lines_.LineOf(cursor_);
    const std::size_t size = lines_.Size();
    // Where a move takes the cursor, or how many lines up or down: those keep
    // the column's x, as editors do.
    const auto moveOf = [&](Key key) -> std::optional<std::pair<std::size_t, int>> {
        switch (key) {
        case Key::MoveToNextChar: return std::pair{std::min(cursor_ + 1, size), 0};
        case Key::MoveToPreviousChar: return std::pair{cursor_ > 0 ? cursor_ - 1 : 0, 0};
        case Key::MoveToNextWord: return std::pair{WordStart(cursor_, true), 0};
        case Key::MoveToPreviousWord: return std::pair{WordStart(cursor_, false), 0};
        case Key::MoveToStartOfLine:
        case Key::MoveToStartOfBlock: return std::pair{lines_.LineStart(line), 0};
        case Key::MoveToEndOfLine:
        case Key::MoveToEndOfBlock: return std::pair{lines_.LineEnd(line), 0};
        case Key::MoveToStartOfDocument: return std::pair{std::size_t{0}, 0};
        case Key::MoveToEndOfDocument: return std::pair{size, 0};
        case Key::MoveToNextLine: return std::pair{std::size_t{0}, 1};
        case Key::MoveToPreviousLine: return std::pair{std::size_t{0}, -1};
        case Key::MoveToNextPage: return std::pair{std::size_t{0}, page};
        case Key::MoveToPreviousPage: return std::pair{std::size_t{0}, -page};
        default: return std::nullopt;
        }
    };
    static constexpr std::pair<Key, Key> kMoves[] = {
        {Key::MoveToNextChar, Key::SelectNextChar},
        {Key::MoveToPreviousChar, Key::SelectPreviousChar},
        {Key::MoveToNextWord, Key::SelectNextWord},
        {Key::MoveToPreviousWord, Key::SelectPreviousWord},
        {Key::MoveToNextLine, Key::SelectNextLine},
        {Key::MoveToPreviousLine, Key::SelectPreviousLine},
        {Key::MoveToNextPage, Key::SelectNextPage},
        {Key::MoveToPreviousPage, Key::SelectPreviousPage},
        {Key::MoveToStartOfLine, Key::SelectStartOfLine},
        {Key::MoveToEndOfLine, Key::SelectEndOfLine},
        {Key::MoveToStartOfBlock, Key::SelectStartOfBlock},
        {Key::MoveToEndOfBlock, Key::SelectEndOfBlock},
        {Key::MoveToStartOfDocument, Key::SelectStartOfDocument},
        {Key::MoveToEndOfDocument, Key::SelectEndOfDocument},
    };
    for (const auto& [move, select] : kMoves) {
        const bool extend = event == select;
        if (!extend && event != move)
            continue;
        // Each move listed in kMoves has its case in moveOf. A new row needs one too, or this
        // reads an empty optional.
        const auto [position, lines] = *moveOf(move);
        if (lines == 0) {
            MoveCursor(position, extend);
            if (extend)
                ShareSelection();
            return;
        }
        // The first of several vertical moves sets the goal; the next ones keep it.
        if (goalX_ < 0) {
            const std::size_t start = lines_.LineStart(line);
            goalX_ = ColumnX(start, cursor_ - start);
        }
        // A page scrolls the view by a page as well, as a plain-text view does.
        if (lines == page || lines == -page)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
        // LineMove works from the cursor's old place. MoveCursor then scrolls only if the cursor
        // is not yet in sight.
        MoveCursor(LineMove(lines), extend, true);
        if (extend)
            ShareSelection();
        return;
    }
    // Escape and the like are the dialog's.
    event->ignore();
}

void MapTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // A third click soon after a double click, where it was, takes the line.
    const bool thirdClick = doubleClickTime_ && event->timestamp() - *doubleClickTime_
                                                    < static_cast<quint64>(QApplication::doubleClickInterval())
                            && (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
    // Forgotten at any left press, so a fourth click counts as a single one.
    doubleClickTime_.reset();
    if (thirdClick) {
        const std::size_t line = lines_.LineOf(OffsetAt(point));
        // Takes the line feed along; the last line has none, and there the end of the text is the
        // limit.
        Select(lines_.LineStart(line), std::min(lines_.LineEnd(line) + 1, lines_.Size()));
        ShareSelection();
        return;
    }
    // Not set by the third click, so moving the mouse after it leaves the line selected.
    dragging_ = true;
    MoveCursor(OffsetAt(point), event->modifiers() & Qt::ShiftModifier);
}

void MapTextView::DragTo(QPoint point)
{
    // Kept for timerEvent: a mouse held still outside the viewport sends no movements to go by.
    dragPoint_ = point;
    MoveCursor(OffsetAt(point), true);
    // A timer already running is left alone, as restarting it at each movement would keep putting
    // off its next tick.
    if (viewport()->rect().contains(point))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(kDragScrollMilliseconds, this);
}

void MapTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        DragTo(event->position().toPoint());
}

void MapTextView::mouseReleaseEvent(QMouseEvent* event)
{
    // The release after a double or third click ends here, its selection having been shared
    // already.
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    dragScroll_.stop();
    ShareSelection();
}

void MapTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends a double click in place of the second press; time and place let the next press be
    // recognised as the third.
    doubleClickTime_ = event->timestamp();
    doubleClickPoint_ = event->position().toPoint();
    SelectWordAt(OffsetAt(doubleClickPoint_));
    ShareSelection();
}

void MapTextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &MapTextView::Copy);
    // Shows the key in the menu; keyPressEvent is what handles it, since the action exists only
    // while the menu does.
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(SelectionStart() != SelectionEnd());
    menu.addSeparator();
    QAction* selectAll = menu.addAction(tr("Select All"), this, &MapTextView::SelectAll);
    selectAll->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void MapTextView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        cursorShown_ = !cursorShown_;
        viewport()->update();
    } else if (event->timerId() == dragScroll_.timerId()) {
        // Dragging past an edge scrolls that way, a line or a step at a time.
        const QRect inside = viewport()->rect();
        QScrollBar* vertical = verticalScrollBar();
        QScrollBar* horizontal = horizontalScrollBar();
        if (dragPoint_.y() < inside.top())
            vertical->setValue(vertical->value() - 1);
        else if (dragPoint_.y() > inside.bottom())
            vertical->setValue(vertical->value() + 1);
        if (dragPoint_.x() < inside.left())
            horizontal->setValue(horizontal->value() - horizontal->singleStep());
        else if (dragPoint_.x() > inside.right())
            horizontal->setValue(horizontal->value() + horizontal->singleStep());
        // The text has moved under a still mouse, so the selection is extended to what now lies
        // there. This comes after the scrolling, or it would lag a step behind.
        DragTo(dragPoint_);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void MapTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

// Only the cursor disappears; its position and the selection stay.
void MapTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    cursorShown_ = false;
    viewport()->update();
}

void MapTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Character width, line height and widest line are all kept from the old font.
    if (event->type() == QEvent::FontChange)
        UpdateMetrics();
}

void MapTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Both ranges depend on the viewport's size.
    UpdateScrollBars();
}

// Each paint works out its positions from the scroll bars' values, so a repaint is enough and no
// pixels need shifting.
void MapTextView::scrollContentsBy(int, int)
{
    viewport()->update();
}
