// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class MapTextView;

// The map text view as assistive technology sees it: read-only, multi-line
// text that can be selected, as a plain-text view offers it. Lines, words
// and characters are found around the offset asked about, so a question
// never decodes the whole of a large file; only the whole text itself does.
class MapTextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MapTextViewAccessible(MapTextView& view);

    static QAccessibleInterface* Create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    MapTextView& View() const;
    // The unit of the boundary type that holds the offset, as [start, end).
    std::pair<int, int> UnitAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
};
