// The status options, the bulk commands, the results view and leaving it.

#include "form1_test.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "main/form1.h"
#include "main_window_fixture.h"

namespace {

QRadioButton& Option(const Form1& form1, const char* name)
{
    return *Child<QRadioButton>(form1, name);
}

QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

QStringList FileEntries(const Form1& form1)
{
    return Entries(*Child<QListWidget>(form1, "File1"));
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void ShowResults(Form1& form1, const QStringList& names)
{
    form1.ClearResults();
    for (const QString& name : names)
        form1.AddResult(name.toStdString());
    form1.EnterResultsView(QStringLiteral("%1 matches found").arg(names.size()));
}

}  // namespace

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
    form1->SelectFileIndex(1);
    MessageAnswerer answerer;

    Option(*form1, "Option2").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mps", "c.mpr"}));
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(form1->SelectedMapName(), std::string("b.mps"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mps"));
    QVERIFY(Option(*form1, "Option2").isChecked());

    Option(*form1, "Option1").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(form1->SelectedMapName(), std::string("b.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());
    QCOMPARE(answerer.messages, QStringList());
}

void Form1StatusTest::resultsView_optionsReplaceTheEntryInPlace()
{
    for (const char* name : {"a.mpr", "b.mps", "c.mpr"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    ShowResults(*form1, {"a.mpr", "b.mps", "c.mpr"});
    form1->SelectResultIndex(1);
    auto* list1 = Child<QListWidget>(*form1, "List1");
    MessageAnswerer answerer;

    Option(*form1, "Option1").click();
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(Entries(*list1), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(SelectedRow(*list1), 1);
    QCOMPARE(form1->SelectedMapName(), std::string("b.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());
    // The hidden file list is not re-read until the results view is left.
    QCOMPARE(FileEntries(*form1), (QStringList{"a.mpr", "b.mps", "c.mpr"}));

    Child<QAction>(*form1, "FA_Menu")->trigger();
    QVERIFY(!form1->InResultsView());
    QCOMPARE(FileEntries(*form1), (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(form1->SelectedMapName(), std::string("a.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
    QCOMPARE(form1->ResultCount(), 0);
    QCOMPARE(answerer.messages, QStringList());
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
    WriteMap("a.mps", {"Alpha"});
    WriteMap("b.mpr");
    const auto form1 = ShowMainWindow();
    if (resultsView) {
        ShowResults(*form1, {"a.mps", "b.mpr"});
        form1->SelectResultIndex(0);
    }
    MessageAnswerer answerer;

    Option(*form1, "Option2").click();

    QCOMPARE(FilesOnDisk(), (QStringList{"a.mps", "b.mpr"}));
    QCOMPARE(form1->SelectedMapName(), std::string("a.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha"));
    QVERIFY(Option(*form1, "Option2").isChecked());
    QCOMPARE(answerer.messages, QStringList());
}

// delta has both names: neither bulk command may replace one with the other.
void Form1StatusTest::bulkCommands_renameEveryMapAndKeepThePosition()
{
    for (const char* name : {"alpha.mpr", "beta.mps", "delta.mpr", "delta.mps", "gamma.mps"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    form1->SelectFileIndex(1);
    MessageAnswerer answerer;

    Child<QAction>(*form1, "FE_Menu")->trigger();
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mpr", "beta.mpr", "delta.mpr", "delta.mps", "gamma.mpr"}));
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(form1->SelectedMapName(), std::string("beta.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("beta.mpr"));
    QVERIFY(Option(*form1, "Option1").isChecked());

    Child<QAction>(*form1, "FD_Menu")->trigger();
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mps", "beta.mps", "delta.mpr", "delta.mps", "gamma.mps"}));
    QCOMPARE(FileEntries(*form1), FilesOnDisk());
    QCOMPARE(form1->SelectedMapName(), std::string("beta.mps"));
    QVERIFY(Option(*form1, "Option2").isChecked());
    QCOMPARE(answerer.messages, QStringList());
}

void Form1StatusTest::failedChange_keepsBothFilesAndShowsTheRealStatus_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::addColumn<bool>("fileGone");
    QTest::newRow("folder view, target taken") << false << false;
    QTest::newRow("folder view, file gone") << false << true;
    QTest::newRow("results view, target taken") << true << false;
    QTest::newRow("results view, file gone") << true << true;
}

void Form1StatusTest::failedChange_keepsBothFilesAndShowsTheRealStatus()
{
    QFETCH(bool, resultsView);
    QFETCH(bool, fileGone);
    WriteMap("alpha.mpr", {"Enabled one"});
    WriteMap("alpha.mps", {"Disabled one"});
    const auto form1 = ShowMainWindow();
    QCOMPARE(form1->SelectedMapName(), std::string("alpha.mpr"));
    if (resultsView) {
        ShowResults(*form1, {"alpha.mpr", "alpha.mps"});
        form1->SelectResultIndex(0);
    }
    if (fileGone)
        QVERIFY(QFile::remove("alpha.mpr"));
    const QStringList onDisk = FilesOnDisk();
    MessageAnswerer answerer;

    Option(*form1, "Option2").click();

    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains("alpha.mpr"), qPrintable(answerer.messages[0]));
    QCOMPARE(FilesOnDisk(), onDisk);
    QCOMPARE(FileEntries(*form1), (QStringList{"alpha.mpr", "alpha.mps"}));
    const QStringList results = resultsView ? QStringList{"alpha.mpr", "alpha.mps"} : QStringList();
    QCOMPARE(Entries(*Child<QListWidget>(*form1, "List1")), results);
    QCOMPARE(form1->SelectedMapName(), std::string("alpha.mpr"));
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
    const auto form1 = ShowMainWindow();
    if (resultsView)
        ShowResults(*form1, {"a.mpr"});
    else
        form1->SelectFileIndex(-1);
    QCOMPARE(form1->SelectedMapName(), std::string());
    MessageAnswerer answerer;

    Option(*form1, "Option2").click();

    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains("pick a map first"), qPrintable(answerer.messages[0]));
    QCOMPARE(FilesOnDisk(), QStringList{"a.mpr"});
    QVERIFY(Option(*form1, "Option1").isChecked());
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
}

void Form1StatusTest::resultsView_showsThreeColumnsOverTheFolderControls()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("map%1.mpr").arg(i, 2, 10, QChar('0'));
    ShowResults(*form1, names);
    QTest::qWait(0);

    QCOMPARE(LabelText(*form1, "Label7"), QString("40 matches found"));
    QVERIFY(Child<QWidget>(*form1, "Picture1")->isVisible());
    for (const char* name : {"File1", "Dir1", "Drive1"})
        QVERIFY2(!Child<QWidget>(*form1, name)->isVisible(), name);
    QVERIFY(Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FD_Menu")->isEnabled());

    auto* list1 = Child<QListWidget>(*form1, "List1");
    const QRect first = list1->visualItemRect(list1->item(0));
    const QRect second = list1->visualItemRect(list1->item(1));
    QCOMPARE(second.left(), first.left());
    QVERIFY(second.top() > first.top());
    int perColumn = 1;
    while (list1->visualItemRect(list1->item(perColumn)).left() == first.left())
        ++perColumn;
    const QRect thirdColumn = list1->visualItemRect(list1->item(2 * perColumn));
    QCOMPARE(thirdColumn.top(), first.top());
    QVERIFY(thirdColumn.right() <= list1->viewport()->width());
    QVERIFY(list1->horizontalScrollBar()->maximum() > 0);
    QVERIFY(list1->visualItemRect(list1->item(3 * perColumn)).left() >= list1->viewport()->width());
}

void Form1StatusTest::clearAllReferences_onAnEmptyFolderSelectsNothing()
{
    const auto form1 = ShowMainWindow();
    ShowResults(*form1, {"gone.mpr", "lost.mps"});
    MessageAnswerer answerer;

    Child<QAction>(*form1, "FA_Menu")->trigger();

    QVERIFY(!form1->InResultsView());
    QVERIFY(Child<QWidget>(*form1, "File1")->isVisible());
    QCOMPARE(form1->ResultCount(), 0);
    QCOMPARE(form1->FileCount(), 0);
    QCOMPARE(form1->SelectedMapName(), std::string());
    QVERIFY(!Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QVERIFY(Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(Child<QAction>(*form1, "FD_Menu")->isEnabled());
    QCOMPARE(answerer.messages, QStringList());
    QVERIFY(LabelText(*form1, "Label11").isEmpty());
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
    WriteFile("a.mps", "[Basic]\r\nnot a map\r\n");
    WriteMap("b.mpr", {"Beta"});
    MessageAnswerer answerer;
    const auto form1 = ShowMainWindow();
    form1->SelectFileIndex(1);
    if (command == "FA_Menu")
        ShowResults(*form1, {"b.mpr"});
    else
        form1->SelectFileIndex(0);
    answerer.messages.clear();

    Child<QAction>(*form1, command.toLatin1().constData())->trigger();

    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(form1->SelectedMapName(), FileEntries(*form1).first().toStdString());
    QCOMPARE(LabelText(*form1, "Label11"), FileEntries(*form1).first());
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
}
