// SPDX-License-Identifier: MIT
// The file list and the results list over folders of thousands of maps: what
// a user does on an entry at the start, in the middle and at the end works
// there as on a list of two.

#include <QtTest>

#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "shared/file_names.h"
#include "test_main.h"
#include "widgets.h"

namespace {

constexpr int kMaps = 3000;
constexpr int kMiddle = kMaps / 2;
constexpr int kLast = kMaps - 1;

// Numbered so the listing's order is theirs; the middle one is not UTF-8
// (kCafeName) and the last is too long for its column.
std::string NumberedName(int number, int count)
{
    const QString digits = QString::number(number).rightJustified(QString::number(count).size(), '0');
    std::string name = "map" + digits.toStdString();
    if (number == count / 2)
        return name + kCafeName + ".mpr";
    if (number == count - 1)
        return name + "_whose_name_is_much_longer_than_any_column_of_the_lists.mps";
    return name + ".mpr";
}

// What a screen reader reads for the row.
QString AccessibleEntryName(PickList& list, int row)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface* table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(row, 0) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The entry a user sees at the row, brought into view as scrolling does.
QPoint ShownRow(PickList& list, int row)
{
    list.scrollTo(list.model()->index(row, 0));
    QTest::qWait(0);
    return RowRect(list, row).center();
}

}  // namespace

class Form1ListsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void entry_worksAnywhereInThousands_data();
    void entry_worksAnywhereInThousands();
    void hundredThousandMaps_firstMiddleAndLastAreSelectable();

private:
    std::unique_ptr<ScratchFolder> folder_;
    std::vector<std::string> names_;
};

void Form1ListsTest::initTestCase()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
    for (int number = 0; number < kMaps; ++number) {
        names_.push_back(NumberedName(number, kMaps));
        WriteMap(names_.back(), {"Map " + std::to_string(number)});
    }
}

void Form1ListsTest::cleanupTestCase()
{
    folder_.reset();
}

void Form1ListsTest::entry_worksAnywhereInThousands_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<int>("row");
    for (const bool results : {false, true}) {
        const char* list = results ? "results list" : "file list";
        QTest::addRow("%s, first", list) << results << 0;
        QTest::addRow("%s, middle, not UTF-8", list) << results << kMiddle;
        QTest::addRow("%s, last, long", list) << results << kLast;
    }
}

void Form1ListsTest::entry_worksAnywhereInThousands()
{
    QFETCH(bool, results);
    QFETCH(int, row);
    const auto form1 = ShowMainWindow();
    if (results) {
        QCOMPARE(SearchFromTheMenu(*form1, "*", true).messages, QStringList());
        QCOMPARE(LabelText(*form1, "Label7"), QString("%1 matches found").arg(kMaps));
    }
    PickList& list = results ? ResultsList(*form1) : FileList(*form1);
    const QString shown = DisplayFileName(names_[static_cast<std::size_t>(row)]);
    QCOMPARE(Entries(list).size(), kMaps);
    QCOMPARE(EntryText(list, row), shown);

    const QPoint at = ShownRow(list, row);
    QCOMPARE(ToolTipAt(*list.viewport(), at), shown);
    QCOMPARE(AccessibleEntryName(list, row), shown);

    // A click picks it once, a second click on it again, and Ctrl keeps it;
    // the map shown is the one of those bytes.
    QSignalSpy picks(&list, &PickList::picked);
    ModalAnswerer answerer;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    QCOMPARE(picks.count(), 3);
    QCOMPARE(picks.at(0).at(0).toInt(), row);
    QCOMPARE(SelectedRow(list), row);
    QCOMPARE(LabelText(*form1, "Label11"), shown);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Map %1").arg(row));

    // F5 reads the list again and selects the entry in code: no pick.
    QTest::keyClick(form1.get(), Qt::Key_F5);
    QCOMPARE(SelectedRow(list), row);
    QCOMPARE(picks.count(), 3);

    // The keyboard moves to the next entry, or back from the last.
    const int next = row == kLast ? row - 1 : row + 1;
    QTest::keyClick(&list, next > row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(picks.count(), 4);
    QCOMPARE(SelectedRow(list), next);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Map %1").arg(next));
    QCOMPARE(answerer.Texts(), QStringList());

    if (row == kLast) {
        // Cut in the middle: the extension, the status, is in view.
        QCOMPARE(list.textElideMode(), Qt::ElideMiddle);
        QVERIFY(list.fontMetrics().horizontalAdvance(shown) > RowRect(list, row).width());
    }
    if (results) {
        // Columns filled top to bottom, then left to right.
        int perColumn = 1;
        while (RowRect(list, perColumn).left() == RowRect(list, 0).left())
            ++perColumn;
        QCOMPARE(RowRect(list, row).top(), RowRect(list, row % perColumn).top());
        QCOMPARE(RowRect(list, row).left(), RowRect(list, row - row % perColumn).left());
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);
    }
}

void Form1ListsTest::hundredThousandMaps_firstMiddleAndLastAreSelectable()
{
#ifdef _WIN32
    QSKIP("a hundred thousand files take many minutes under Wine, whose file calls are slow");
#endif
    constexpr int kCount = 100'000;
    const ScratchFolder folder;
    QVERIFY(folder.IsValid());
    std::vector<std::string> names;
    const std::vector<int> picked{0, kCount / 2, kCount - 1};
    for (int number = 0; number < kCount; ++number) {
        names.push_back(NumberedName(number, kCount));
        WriteMap(names.back(), {"Map " + std::to_string(number)});
    }
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    for (const bool results : {false, true}) {
        if (results)
            QVERIFY(ShowSearchResults(*form1));
        PickList& list = results ? ResultsList(*form1) : FileList(*form1);
        QCOMPARE(list.model()->rowCount(), kCount);
        for (const int row : picked) {
            QCOMPARE(EntryText(list, row), DisplayFileName(names[static_cast<std::size_t>(row)]));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ShownRow(list, row));
            QCOMPARE(SelectedRow(list), row);
            QCOMPARE(LabelText(*form1, "Label8"), QString("Map %1").arg(row));
        }
    }
    QCOMPARE(answerer.Texts(), QStringList());
}

QUELLMIR_TEST_MAIN(Form1ListsTest)
#include "form1_lists_test.moc"
