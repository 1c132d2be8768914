// SPDX-License-Identifier: MIT
// The viewer's text view on its own: what it keeps of a text, what a user
// selects and copies from it, how it scrolls, and what it tells assistive
// technology.
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "test_main.h"
#include "viewer/map_text_view.h"
#include "viewer/text_lines.h"
#include "widgets.h"

namespace {

// Lines as a plain split at each line feed gives them: [start, end).
std::vector<std::pair<std::size_t, std::size_t>> SplitLines(const std::string& text)
{
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    // Runs one step past the last character, so the end of the text closes the last line. "a\n"
    // gives [0, 1) and [2, 2), and an empty text gives the single line [0, 0).
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.emplace_back(start, i);
            start = i + 1;
        }
    }
    return lines;
}

// Each line ends in a feed, so the text has an empty line after the last: Lines(2, "a") is
// "a0\na1\n", which splits into three lines.
std::string Lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + std::to_string(i) + "\n";
    return text;
}

}  // namespace

// Offsets in these tests count characters of the shown text, where each line ending is one line
// feed, and not bytes of the map as handed over. Each test and each data row gets a new view from
// init.
class MapTextViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        view_ = std::make_unique<MapTextView>();
        // The size the view has inside the viewer, so it scrolls here as it does there.
        view_->resize(449, 177);
        view_->show();
        // The keys sent by the tests act on a focused view, and focus needs an active window
        // first.
        QVERIFY(QTest::qWaitForWindowActive(view_.get()));
        view_->setFocus();
    }

    void cleanup() { view_.reset(); }

    void lines_areFoundAsAPlainSplitFindsThem_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::newRow("empty") << std::string();
        QTest::newRow("one line feed") << std::string("\n");
        QTest::newRow("no line feed") << std::string("abc");
        // One feed more than three full runs of kLinesPerMark, which makes 3 * kLinesPerMark + 2
        // empty lines.
        QTest::newRow("empty lines across marks") << std::string(3 * TextLines::kLinesPerMark + 1, '\n');
        std::string ragged;
        for (std::size_t line = 0; line < 5 * TextLines::kLinesPerMark; ++line)
            ragged += std::string(line % 7, 'x') + (line % 5 ? "\n" : "\t\n");
        QTest::newRow("ragged, last line empty") << ragged;
        QTest::newRow("ragged, last line without feed") << ragged + "end";
    }

    void lines_areFoundAsAPlainSplitFindsThem()
    {
        QFETCH(std::string, text);
        const TextLines lines(text);
        const auto expected = SplitLines(text);
        QCOMPARE(lines.LineCount(), expected.size());
        for (std::size_t line = 0; line < expected.size(); ++line) {
            QCOMPARE(lines.LineStart(line), expected[line].first);
            QCOMPARE(lines.LineEnd(line), expected[line].second);
            // The end offset, where the feed stands, still belongs to its line. On the last line
            // it is the offset just past the text, so that one is tried too.
            for (std::size_t offset = expected[line].first; offset <= expected[line].second; ++offset)
                QCOMPARE(lines.LineOf(offset), line);
        }
        QCOMPARE(lines.HasTabs(), text.find('\t') != std::string::npos);
    }

    void ctrlA_copiesTheFileTextDecoded_data()
    {
        QTest::addColumn<QByteArray>("mapText");
        QTest::addColumn<QString>("copied");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("CR, LF and CRLF, mixed") << QByteArray("a\r\nb\rc\nd\r\n") << QString("a\nb\nc\nd\n");
        QTest::newRow("LF then CR is two endings") << QByteArray("a\n\rb") << QString("a\n\nb");
        // 0x80, 0x93 and 0x94 are the euro sign and the curly quotes in Windows-1252 but control
        // characters in Latin-1, so a Latin-1 decoding fails this row.
        QTest::newRow("8-bit text") << QByteArray("\x80 caf\xE9\r\n\x93q\x94") << QString::fromUtf8("€ café\n“q”");
        QTest::newRow("tabs kept") << QByteArray("a\tb\r\n\t\tc") << QString("a\tb\n\t\tc");
        // A line much wider than the view must not pick up feeds from being wrapped.
        QTest::newRow("a long line stays one line")
            << QByteArray(10'000, 'x') + "\r\nend" << QString(10'000, 'x') + "\nend";
    }

    void ctrlA_copiesTheFileTextDecoded()
    {
        QFETCH(QByteArray, mapText);
        QFETCH(QString, copied);
        // The clipboard outlives the view, so it gets a known text first; otherwise a copy that
        // did nothing could pass on what the row before left there.
        QGuiApplication::clipboard()->setText("before");
        view_->SetMapText(mapText.toStdString());
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        // With an empty map there is nothing to select, and Ctrl+C must leave the clipboard as it
        // was.
        QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? QString("before") : copied);
        QCOMPARE(AccessibleText(*view_), copied);
    }

    void selectionAcrossLines_isCopiedWithItsLineFeeds_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("by keys") << false;
        QTest::newRow("by mouse") << true;
    }

    void selectionAcrossLines_isCopiedWithItsLineFeeds()
    {
        QFETCH(bool, byMouse);
        view_->SetMapText("first line\r\nab\tline\r\nthird\r\n");
        // From the third character of the first line to the fourth of the third.
        const std::size_t from = 2;
        // 11 characters for the first line, 8 for the second and 3 of the third make 22; counting
        // the CRLFs as two would give 24.
        const std::size_t to = std::string("first line\nab\tline\nthi").size();
        if (byMouse) {
            // One pixel inside the cell's left edge, so the point means the place before the
            // character even if the view rounds to the nearer side.
            const auto near = [&](std::size_t offset) {
                const QRect cell = view_->CharacterRect(offset);
                return QPoint(cell.left() + 1, cell.center().y());
            };
            QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, near(from));
            // A stop on the way, so the selection has to reach from the press to the last move and
            // not from one move to the next.
            QTest::mouseMove(view_->viewport(), near(from + 5));
            QTest::mouseMove(view_->viewport(), near(to));
            QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, near(to));
        } else {
            // Two steps from the start of the text, where a newly set map has its cursor, give
            // offset 2.
            QTest::keyClick(view_.get(), Qt::Key_Right);
            QTest::keyClick(view_.get(), Qt::Key_Right);
            // Down keeps the column's place across the tab's line.
            QTest::keyClick(view_.get(), Qt::Key_Down, Qt::ShiftModifier);
            // The first Down went from 2 to 13, this one goes to 21, after "th"; the step right
            // makes 22, the end that the mouse reaches too.
            QTest::keyClick(view_.get(), Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(view_.get(), Qt::Key_Right, Qt::ShiftModifier);
        }
        QCOMPARE(view_->SelectionStart(), from);
        QCOMPARE(view_->SelectionEnd(), to);
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("rst line\nab\tline\nthi"));
    }

    void clicks_takeAWordOrALine_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("selected");
        QTest::newRow("double click") << 2 << QString("line");
        // The word ends at the tab, while the line takes its feed along.
        QTest::newRow("triple click") << 3 << QString("ab\tline\n");
    }

    void clicks_takeAWordOrALine()
    {
        QFETCH(int, clicks);
        QFETCH(QString, selected);
        view_->SetMapText("first\r\nab\tline\r\nthird");
        // Offset 11 is the "n" of "line", so the word has to be found in both directions from the
        // click.
        const QPoint inWord = view_->CharacterRect(std::string("first\nab\tli").size()).center();
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, inWord);
        QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, inWord);
        // A triple click is the double click followed by one more click at the same point.
        if (clicks == 3)
            QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, inWord);
        QCOMPARE(view_->Decoded(view_->SelectionStart(), view_->SelectionEnd()), selected);
    }

    void ctrlEnd_reachesTheEndAndCtrlHomeTheStart()
    {
        // The last line is 300 characters long and has no feed, so the end of the text lies both
        // far down and far to the right. The text is ASCII with plain feeds, so its size is also
        // its last offset.
        const std::string text = Lines(1000, "line ") + std::string(300, 'z');
        view_->SetMapText(text);
        QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view_->CursorPosition(), text.size());
        // Checked apart from the maximum, since value and maximum would also be equal, at 0, in a
        // view with nothing to scroll.
        QVERIFY(view_->verticalScrollBar()->value() > 0);
        QCOMPARE(view_->verticalScrollBar()->value(), view_->verticalScrollBar()->maximum());
        QVERIFY(view_->horizontalScrollBar()->value() > 0);
        // The cursor, at the left edge of the end's cell, is in sight.
        const QRect end = view_->CharacterRect(text.size());
        QVERIFY(view_->viewport()->rect().contains(QRect(end.topLeft(), QSize(1, end.height()))));

        QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view_->CursorPosition(), std::size_t{0});
        QCOMPARE(view_->verticalScrollBar()->value(), 0);
        QCOMPARE(view_->horizontalScrollBar()->value(), 0);
    }

    void scrolling_byKeysWheelAndBar_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("firstLine");
        QTest::newRow("wheel, one notch") << "wheel" << QApplication::wheelScrollLines();
        // How far a page goes depends on the font, so the test works out the line itself and -1 is
        // not used.
        QTest::newRow("Page Down twice") << "page down" << -1;
        QTest::newRow("scroll bar") << "bar" << 500;
    }

    void scrolling_byKeysWheelAndBar()
    {
        QFETCH(QString, how);
        QFETCH(int, firstLine);
        view_->SetMapText(Lines(1000, "line "));
        QScrollBar* bar = view_->verticalScrollBar();
        if (how == "wheel") {
            const QPointF at = view_->viewport()->rect().center();
            // An angle delta of 120 is one notch of a common wheel; the minus sign turns it
            // towards the end of the text.
            QWheelEvent wheel(at, view_->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view_->viewport(), &wheel);
        } else if (how == "page down") {
            QTest::keyClick(view_.get(), Qt::Key_PageDown);
            QTest::keyClick(view_.get(), Qt::Key_PageDown);
            // Two pages down, the cursor as far down as the view.
            firstLine = 2 * bar->pageStep();
            QCOMPARE(view_->Lines().LineOf(view_->CursorPosition()), std::size_t(firstLine));
        } else {
            bar->setValue(firstLine);
        }
        QCOMPARE(bar->value(), firstLine);
        // Asks the view which text lies at its top left corner, so a bar that moved without the
        // text would be caught.
        const std::size_t top = view_->OffsetAt(QPoint(1, 5));
        QCOMPARE(view_->Lines().LineOf(top), std::size_t(firstLine));
    }

    void longLine_scrollsSideways()
    {
        const std::string line = std::string(100'000, 'y') + "END";
        view_->SetMapText(line + "\nshort");
        QCOMPARE(view_->horizontalScrollBar()->value(), 0);
        // This bar counts in pixels. The exact width depends on the font, so the test only asks
        // for more than 4 pixels a character, 400,000 in all.
        QVERIFY(view_->horizontalScrollBar()->maximum() > 100'000 * 4);
        QTest::keyClick(view_.get(), Qt::Key_End);
        QCOMPARE(view_->CursorPosition(), line.size());
        QVERIFY(view_->horizontalScrollBar()->value() > 100'000 * 4);
        // The last character, the "D", has to be in sight as a whole.
        QVERIFY(view_->viewport()->rect().contains(view_->CharacterRect(line.size() - 1)));
        // What a user points at there is the end of the line.
        QCOMPARE(view_->OffsetAt(view_->CharacterRect(line.size() - 3).topLeft() + QPoint(1, 1)),
                 line.size() - 3);
    }

    void assistiveTechnology_readsItAsReadOnlyLinesOfText()
    {
        view_->SetMapText("first\r\nsecond\tline\r\n\xE9nd");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view_.get());
        QVERIFY(accessible);
        // Qt uses this role for text fields that cannot be typed into as well; the readOnly state
        // makes the difference.
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(accessible->state().multiLine);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        // 6 for "first" and its feed, 12 for the second line with tab and feed, and 3 for the
        // last: 21, with each CRLF counted once.
        QCOMPARE(text->characterCount(), 21);
        QCOMPARE(accessible->text(QAccessible::Value), QString::fromUtf8("first\nsecond\tline\nénd"));
        int start = -1;
        int end = -1;
        // Offset 8 is the "c" of "second". Its line runs from 6 up to but not including 18, feed
        // included.
        QCOMPARE(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), QString("second\tline\n"));
        QCOMPARE(std::pair(start, end), std::pair(6, 18));
        // Offset 14 is the "i" of "line"; the word starts after the tab, at 13.
        QCOMPARE(text->textAtOffset(14, QAccessible::WordBoundary, &start, &end), QString("line"));
        QCOMPARE(text->textAfterOffset(8, QAccessible::LineBoundary, &start, &end), QString::fromUtf8("énd"));
        QCOMPARE(text->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end), QString("first\n"));

        // From 2 to 9 crosses the feed at 5, so the selection spans two lines.
        text->setSelection(0, 2, 9);
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(std::pair(view_->SelectionStart(), view_->SelectionEnd()), std::pair(std::size_t{2}, std::size_t{9}));
        // A way there and back: the middle of a character's cell must lead to the same offset. The
        // four lie on all three lines, with 13 the first character after the tab.
        for (int offset : {0, 7, 13, 19})
            QCOMPARE(text->offsetAtPoint(text->characterRect(offset).center()), offset);
    }

private:
    std::unique_ptr<MapTextView> view_;
};

QUELLMIR_TEST_MAIN(MapTextViewTest)
#include "map_text_view_test.moc"
