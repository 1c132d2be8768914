// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "viewer/text_lines.h"

// A read-only view of a map's text of any length: it keeps the text's bytes
// with LF line endings and finds a line by its offset, and decodes and paints
// only the lines in sight, so a file of millions of lines or of one line of
// many megabytes opens as quickly as a small one. The text is selectable by
// mouse and keys and copied decoded. Map text is Windows-1252, in which every
// byte is one character of the Basic Multilingual Plane: an offset into the
// bytes is the same offset into the decoded text, in UTF-16 units too.
class MapTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit MapTextView(QWidget* parent = nullptr);

    // Map text with CR, LF or CRLF line endings, mixed as they come; shown
    // from the top with the cursor at the start and nothing selected.
    void SetMapText(std::string mapText);
    void Clear();

    const TextLines& Lines() const { return lines_; }
    QString Decoded(std::size_t start, std::size_t end) const;

    std::size_t CursorPosition() const { return cursor_; }
    std::size_t SelectionStart() const { return std::min(anchor_, cursor_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, cursor_); }
    // Selects from anchor to cursor (clamped to the text) and shows the cursor.
    void Select(std::size_t anchor, std::size_t cursor);
    void SelectAll();
    void Copy() const;

    // The cell of the character at an offset, and the offset nearest a
    // point, both in the viewport's coordinates.
    QRect CharacterRect(std::size_t offset) const;
    std::size_t OffsetAt(QPoint point) const;
    // Scrolls as little as needed to show the character at the offset.
    void ShowOffset(std::size_t offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where a column of a line begins, from the line's left edge; tabs go to
    // the next multiple of the tab stop, as a plain-text view puts them.
    qreal ColumnX(std::size_t lineStart, std::size_t column) const;
    std::size_t ColumnAt(std::size_t line, qreal x) const;
    qreal WidestLine() const;
    int VisibleLines() const;
    int TextLeft() const;
    void UpdateMetrics();
    void UpdateScrollBars();
    // The tab after `from` and before `end`, or `end`.
    std::size_t FindTab(std::size_t from, std::size_t end) const;
    // Paints the part of the line starting at `start` that lies between the
    // two x positions, measured from the line's left edge.
    void PaintLine(QPainter& painter, std::size_t start, int top, qreal from, qreal to) const;
    // Moves the cursor as a key would; keeps the anchor when extending.
    void MoveCursor(std::size_t position, bool extend, bool keepGoalX = false);
    std::size_t LineMove(int lines) const;
    std::size_t WordStart(std::size_t offset, bool forward) const;
    void SelectWordAt(std::size_t offset);
    void DragTo(QPoint point);
    void ShareSelection() const;
    void RestartBlink();
    void NotifyCursorAndSelection();

    TextLines lines_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    // The column's x that up and down keep, as editors do, or -1.
    qreal goalX_ = -1;
    qreal charWidth_ = 1;
    qreal ascent_ = 0;
    int lineHeight_ = 1;
    qreal widest_ = 0;
    bool dragging_ = false;
    std::optional<quint64> doubleClickTime_;
    QPoint doubleClickPoint_;
    QPoint dragPoint_;
    QBasicTimer dragScroll_;
    QBasicTimer blink_;
    bool cursorShown_ = false;
};
