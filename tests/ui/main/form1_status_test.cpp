// SPDX-License-Identifier: MIT
// The status options, the bulk commands, the results view and leaving it.

#include <QtTest>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "widgets.h"

namespace {

QRadioButton& Option(const Form1& form1, const char* name)
{
    return *Child<QRadioButton>(form1, name);
}

QStringList FileEntries(const Form1& form1)
{
    return Entries(FileList(form1));
}

}  // namespace

// A slot ending in _data fills the rows for the test of the same name, which runs once per row
// with init() and cleanup() around it.
class Form1StatusTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderView_optionsRenameTheSelectedMapAndKeepItsPosition();
    void resultsView_optionsReplaceTheEntryInPlace();
    void resultsView_F5BringsCurrentNamesAndDropsWhatIsGone();
    void alreadySelectedOption_renamesNothing_data();
    void alreadySelectedOption_renamesNothing();
    void bulkCommands_renameEveryMapAndKeepThePosition();
    void failedChange_keepsBothFilesAndShowsTheRealStatus_data();
    void failedChange_keepsBothFilesAndShowsTheRealStatus();
    void noSelection_asksForAMapAndRenamesNothing_data();
    void noSelection_asksForAMapAndRenamesNothing();
    void resultsView_showsThreeColumnsOverTheFolderControls();
    void clearAllReferences_onAnEmptyFolderSelectsNothing();
    void bulkCommands_ignoreABrokenMap_data();
    void bulkCommands_ignoreABrokenMap();

private:
    // Made anew for each test and row, and freed after the test's own window is gone.
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1StatusTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

void Form1StatusTest::cleanup()
{
    folder_.reset();
}

void Form1StatusTest::folderView_optionsRenameTheSelectedMapAndKeepItsPosition()
{
    for (const char* name : {"a.mpr", "b.mpr", "c.mpr"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    // The middle row, so that a selection falling back to either end of the list would show.
    QVERIFY(Pick(FileList(*form1), "b.mpr"));
    ModalAnswerer answerer;

    Option(*form1, "Option2").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mps", "c.mpr"}));
    // Compared at once, without waiting: the rename and the update of the list must be done when
    // click() returns.
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(SelectedName(FileList(*form1)), std::string("b.mps"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mps"));
    QVERIFY(Option(*form1, "Option2").isChecked());

    Option(*form1, "Option1").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string("b.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());
    // A rename that succeeds brings up no message.
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1StatusTest::resultsView_optionsReplaceTheEntryInPlace()
{
    for (const char* name : {"a.mpr", "b.mps", "c.mpr"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    QVERIFY(ShowSearchResults(*form1));
    PickList& list1 = ResultsList(*form1);
    QVERIFY(Pick(list1, "b.mps"));
    ModalAnswerer answerer;

    Option(*form1, "Option1").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(Entries(list1), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    // The entry changes its name from b.mps to b.mpr but stays in row 1, still selected.
    QCOMPARE(SelectedRow(list1), 1);
    QCOMPARE(SelectedName(list1), std::string("b.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());
    // The hidden file list is not re-read until the results view is left.
    QCOMPARE(FileEntries(*form1), (QStringList{"a.mpr", "b.mps", "c.mpr"}));

    Child<QAction>(*form1, "FA_Menu")->trigger();
    QVERIFY(!InResultsView(*form1));
    QCOMPARE(FileEntries(*form1), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    // The file list's own selection counts again, not the b.mpr picked among the results, and the
    // labels follow it.
    QCOMPARE(SelectedName(FileList(*form1)), std::string("a.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
    QCOMPARE(list1.count(), 0);
    QCOMPARE(answerer.Texts(), QStringList());
}

// Another program renames and removes listed results: F5 shows each under
// its current name, the gone ones leave the list and its count.
void Form1StatusTest::resultsView_F5BringsCurrentNamesAndDropsWhatIsGone()
{
    for (const char* name : {"a.mpr", "b.mps", "c.mpr", "d.mpr"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    QVERIFY(ShowSearchResults(*form1));
    PickList& list1 = ResultsList(*form1);
    QVERIFY(Pick(list1, "c.mpr"));
    ModalAnswerer answerer;

    // Done straight on disk, behind the window's back, so the list is out of date until F5.
    QVERIFY(QFile::rename("b.mps", "b.mpr"));
    QVERIFY(QFile::rename("c.mpr", "c.mps"));
    QVERIFY(QFile::remove("a.mpr"));
    QTest::keyClick(form1.get(), Qt::Key_F5);
    QCOMPARE(Entries(list1), (QStringList{"b.mpr", "c.mps", "d.mpr"}));
    // Four results less the removed a.mpr; the two renamed ones still count.
    QCOMPARE(LabelText(*form1, "Label7"), QString("3 matches found"));
    // The selection follows the map through its rename, although its row moved from 2 to 1 when
    // a.mpr left.
    QCOMPARE(SelectedName(list1), std::string("c.mps"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("c.mps"));
    QVERIFY(Option(*form1, "Option2").isChecked());

    // The selected result gone: the selection moves on to the next.
    QVERIFY(QFile::remove("c.mps"));
    // With c.mps gone, three results become two and d.mpr, which came after it, is selected.
    QTest::keyClick(form1.get(), Qt::Key_F5);
    QCOMPARE(Entries(list1), (QStringList{"b.mpr", "d.mpr"}));
    QCOMPARE(LabelText(*form1, "Label7"), QString("2 matches found"));
    QCOMPARE(SelectedName(list1), std::string("d.mpr"));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1StatusTest::alreadySelectedOption_renamesNothing_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::newRow("folder view") << false;
    QTest::newRow("results view") << true;
}

void Form1StatusTest::alreadySelectedOption_renamesNothing()
{
    QFETCH(bool, resultsView);
    // Disabled and first in the list, so it is selected from the start and Option2 is already
    // checked.
    WriteMap("a.mps", {"Alpha"});
    WriteMap("b.mpr");
    const auto form1 = ShowMainWindow();
    if (resultsView)
        QVERIFY(ShowSearchResults(*form1));
    ModalAnswerer answerer;

    // A click on a checked radio button still emits clicked(), so the window has to cope with a
    // request for the status the map already has.
    Option(*form1, "Option2").click();

    QCOMPARE(FilesOnDisk(), (QStringList{"a.mps", "b.mpr"}));
    QCOMPARE(SelectedName(resultsView ? ResultsList(*form1) : FileList(*form1)), std::string("a.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha"));
    QVERIFY(Option(*form1, "Option2").isChecked());
    QCOMPARE(answerer.Texts(), QStringList());
}

// delta has both names: neither bulk command may replace one with the other.
void Form1StatusTest::bulkCommands_renameEveryMapAndKeepThePosition()
{
    for (const char* name : {"alpha.mpr", "beta.mps", "delta.mpr", "delta.mps", "gamma.mps"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    QVERIFY(Pick(FileList(*form1), "beta.mps"));
    ModalAnswerer answerer;

    Child<QAction>(*form1, "FE_Menu")->trigger();
    // beta and gamma are enabled; delta.mps stays, because its new name is taken by delta.mpr.
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mpr", "beta.mpr", "delta.mpr", "delta.mps", "gamma.mpr"}));
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(SelectedName(FileList(*form1)), std::string("beta.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("beta.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());

    Child<QAction>(*form1, "FD_Menu")->trigger();
    // The other way round, delta.mpr stays because delta.mps exists, and the three others are
    // disabled.
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mps", "beta.mps", "delta.mpr", "delta.mps", "gamma.mps"}));
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(SelectedName(FileList(*form1)), std::string("beta.mps"));
    QVERIFY(Option(*form1, "Option2").isChecked());
    // Maps left alone because of a taken name are passed over without a message.
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1StatusTest::failedChange_keepsBothFilesAndShowsTheRealStatus_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::addColumn<bool>("fileGone");
    // Two causes of failure, each in both views: alpha.mps already holds the new name, or
    // alpha.mpr has vanished since it was listed.
    QTest::newRow("folder view, target taken") << false << false;
    QTest::newRow("folder view, file gone") << false << true;
    QTest::newRow("results view, target taken") << true << false;
    QTest::newRow("results view, file gone") << true << true;
}

void Form1StatusTest::failedChange_keepsBothFilesAndShowsTheRealStatus()
{
    QFETCH(bool, resultsView);
    QFETCH(bool, fileGone);
    // Different titles, so that Label8 tells which of the two files the window is showing.
    WriteMap("alpha.mpr", {"Enabled one"});
    WriteMap("alpha.mps", {"Disabled one"});
    const auto form1 = ShowMainWindow();
    QCOMPARE(SelectedName(FileList(*form1)), std::string("alpha.mpr"));
    if (resultsView)
        QVERIFY(ShowSearchResults(*form1));
    // Removed after the lists were filled, so the entry is still there to be acted on.
    if (fileGone)
        QVERIFY(QFile::remove("alpha.mpr"));
    // Taken after the removal: where the file is gone it holds alpha.mps alone, and the failed
    // change must not alter that.
    const QStringList onDisk = FilesOnDisk();
    ModalAnswerer answerer;

    Option(*form1, "Option2").click();

    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY2(answerer.boxes[0].text.contains("alpha.mpr"), qPrintable(answerer.boxes[0].text));
    QCOMPARE(FilesOnDisk(), onDisk);
    // A failed change leaves the entries as they were, even that of the vanished file.
    QCOMPARE(FileEntries(*form1), (QStringList{"alpha.mpr", "alpha.mps"}));
    const QStringList results = resultsView ? QStringList{"alpha.mpr", "alpha.mps"} : QStringList();
    QCOMPARE(Entries(ResultsList(*form1)), results);
    QCOMPARE(SelectedName(resultsView ? ResultsList(*form1) : FileList(*form1)), std::string("alpha.mpr"));
    // The click itself moved the mark to Option2, so the window must set it back to the status the
    // map still has.
    QVERIFY(Option(*form1, "Option1").isChecked());
    QVERIFY(!Option(*form1, "Option2").isChecked());
    QCOMPARE(LabelText(*form1, "Label8"), QString("Enabled one"));
}

void Form1StatusTest::noSelection_asksForAMapAndRenamesNothing_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::newRow("folder view") << false;
    QTest::newRow("results view") << true;
}

void Form1StatusTest::noSelection_asksForAMapAndRenamesNothing()
{
    QFETCH(bool, resultsView);
    WriteMap("a.mpr");
    WriteMap("b.mpr");
    const auto form1 = ShowMainWindow();
    if (resultsView)
        QVERIFY(ShowSearchResults(*form1));
    PickList& list = resultsView ? ResultsList(*form1) : FileList(*form1);
    // Clears the selection but not the details: Label11 goes on showing a.mpr, as checked at the
    // end.
    list.clearSelection();
    QCOMPARE(SelectedName(list), std::string());
    ModalAnswerer answerer;

    Option(*form1, "Option2").click();

    QCOMPARE(answerer.boxes.size(), 1);
    const QString where = resultsView ? "results list" : "file list";
    QCOMPARE(answerer.boxes[0].text, "No map is selected in the " + where + ". Please pick a map first.");
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mpr"}));
    // Again the mark must return from the clicked option to that of the map still shown.
    QVERIFY(Option(*form1, "Option1").isChecked());
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
}

void Form1StatusTest::resultsView_showsThreeColumnsOverTheFolderControls()
{
    // Names run from map00 to map39. The last check reads row 3 * perColumn, so a column may hold
    // at most 13 rows: 3 * 13 = 39 is the last one.
    for (int i = 0; i < 40; ++i)
        WriteMap(QStringLiteral("map%1.mpr").arg(i, 2, 10, QChar('0')).toStdString());
    const auto form1 = ShowMainWindow();
    QVERIFY(ShowSearchResults(*form1));
    // Lets pending events run, so the list is laid out before its rows are measured.
    QTest::qWait(0);

    QCOMPARE(LabelText(*form1, "Label7"), QString("40 matches found"));
    QVERIFY(Child<QWidget>(*form1, "Picture1")->isVisible());
    for (const char* name : {"File1", "Dir1", "Drive1"})
        QVERIFY2(!Child<QWidget>(*form1, name)->isVisible(), name);
    QVERIFY(Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FD_Menu")->isEnabled());

    PickList* list1 = &ResultsList(*form1);
    const QRect first = RowRect(*list1, 0);
    const QRect second = RowRect(*list1, 1);
    // Entries run down a column first, then on to the next one.
    QCOMPARE(second.left(), first.left());
    QVERIFY(second.top() > first.top());
    // Counts the rows of the first column, row 0 included, as the number that fit depends on fonts
    // and window height.
    int perColumn = 1;
    while (RowRect(*list1, perColumn).left() == first.left())
        ++perColumn;
    // With 10 rows to a column, for example, row 20 opens the third column and row 30 the fourth.
    const QRect thirdColumn = RowRect(*list1, 2 * perColumn);
    QCOMPARE(thirdColumn.top(), first.top());
    QVERIFY(thirdColumn.right() <= list1->viewport()->width());
    QVERIFY(list1->horizontalScrollBar()->maximum() > 0);
    // The third column ends within the visible width and the fourth begins beyond it, so three
    // columns show and the rest is reached by scrolling.
    QVERIFY(RowRect(*list1, 3 * perColumn).left() >= list1->viewport()->width());
}

void Form1StatusTest::clearAllReferences_onAnEmptyFolderSelectsNothing()
{
    WriteMap("gone.mpr");
    WriteMap("lost.mps");
    const auto form1 = ShowMainWindow();
    QVERIFY(ShowSearchResults(*form1));
    // Both files go while the results view is up, so leaving it re-reads a folder without maps.
    QVERIFY(QFile::remove("gone.mpr"));
    QVERIFY(QFile::remove("lost.mps"));
    ModalAnswerer answerer;

    Child<QAction>(*form1, "FA_Menu")->trigger();

    QVERIFY(!InResultsView(*form1));
    QVERIFY(Child<QWidget>(*form1, "File1")->isVisible());
    QCOMPARE(ResultsList(*form1).count(), 0);
    QCOMPARE(FileList(*form1).count(), 0);
    QCOMPARE(SelectedName(FileList(*form1)), std::string());
    QVERIFY(!Child<QAction>(*form1, "FA_Menu")->isEnabled());
    // The bulk commands come back with the folder view even when there is nothing for them to
    // rename.
    QVERIFY(Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(Child<QAction>(*form1, "FD_Menu")->isEnabled());
    QCOMPARE(answerer.Texts(), QStringList());
    // With no map to select, the label keeps the name it showed last.
    QCOMPARE(LabelText(*form1, "Label11"), QString("gone.mpr"));
}

void Form1StatusTest::bulkCommands_ignoreABrokenMap_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("enable all") << "FE_Menu";
    QTest::newRow("disable all") << "FD_Menu";
    QTest::newRow("clear all references") << "FA_Menu";
}

void Form1StatusTest::bulkCommands_ignoreABrokenMap()
{
    QFETCH(QString, command);
    // Named to sort first, so that the broken map is the one a command selects when it goes to the
    // top of the list.
    WriteFile("a.mps", "[Basic]\r\nnot a map\r\n");
    WriteMap("b.mpr", {"Beta"});
    WriteMap("c.mpr", {"Gamma"});
    // Set up before the window, unlike in the other tests, so that a box raised while the window
    // opens is answered too.
    ModalAnswerer answerer;
    const auto form1 = ShowMainWindow();
    // Puts the title "Beta" into Label8 before the broken map comes into play.
    QVERIFY(Pick(FileList(*form1), "b.mpr"));
    if (command == "FA_Menu") {
        // The search says it left the broken map out; either answerer may
        // take that box.
        QVERIFY(SearchFromTheMenu(*form1, "*", true).searched);
        QTRY_VERIFY(InResultsView(*form1));
    } else {
        QVERIFY(Pick(FileList(*form1), "a.mps"));
    }
    // Drops the boxes met so far, so that the check below concerns the command alone.
    answerer.Clear();

    Child<QAction>(*form1, command.toLatin1().constData())->trigger();

    QCOMPARE(answerer.Texts(), QStringList());
    // Taken from the list and not spelled out, since a bulk command may change the ending of the
    // first name.
    QCOMPARE(SelectedName(FileList(*form1)), FileEntries(*form1).first().toStdString());
    QCOMPARE(LabelText(*form1, "Label11"), FileEntries(*form1).first());
    // Label11 names the broken map, but Label8 keeps the title of the last map that could be read.
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
}

QUELLMIR_TEST_MAIN(Form1StatusTest)
#include "form1_status_test.moc"
