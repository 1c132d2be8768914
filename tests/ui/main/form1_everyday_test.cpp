// SPDX-License-Identifier: MIT
// What a user needs day to day: reaching a folder inside a hidden one and
// knowing where they are, reading values and names too long for their
// controls, the etched lines in a dark palette, and the keyboard.

#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "main/form1.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "viewer/form2.h"
#include "widgets.h"

namespace {

// Drives the main window the way a user does, through its real widgets, and checks what those
// widgets then draw, tell or select. Each test runs inside its own scratch folder, made by init()
// and dropped by cleanup(), and relative file names in the tests refer to it. Tests that need
// files put them there before ShowMainWindow(), then find controls by object name and send keys or
// clicks. Where a modal window or message box may come up, a ModalAnswerer is set up before the
// action that would open it.
QTreeWidgetItem* FolderEntry(QTreeWidgetItem& parent, const QString& text)
{
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->text(0) == text)
            return parent.child(i);
    // Searches direct children only. The caller passes the result straight on, having first
    // checked that the entry is listed.
    return nullptr;
}

// The row's rectangle describes the column, not the text, so the right edge is worked out from the
// indentation, the icon and the width of the text. A row starting at 40 with a 16 pixel icon and
// 50 pixels of text ends at 106, which fails in a viewport 100 pixels wide.
bool RowFullyInView(const QTreeWidget& tree, QTreeWidgetItem* item)
{
    const QRect row = tree.visualItemRect(item);
    const int textRight = row.left() + tree.iconSize().width() + tree.fontMetrics().horizontalAdvance(item->text(0));
    return tree.viewport()->rect().contains(QRect(row.topLeft(), QPoint(textRight, row.bottom())));
}

// Whether the list draws the row's text in full, as a user sees it.
bool DrawnInFull(const QListView& list, int row)
{
    // Only the part of the row inside the viewport counts, because a row wider than the list would
    // otherwise seem to have room for its whole text.
    const QRect rect = RowRect(list, row).intersected(list.viewport()->rect());
    return list.fontMetrics().horizontalAdvance(EntryText(list, row)) < rect.width();
}

// Renders the widget into an image, so other windows on the screen cannot affect the result. One
// corner pixel is enough for a line of a single colour.
QColor PixelOf(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(0, 0);
}

}  // namespace

class Form1EverydayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderList_showsHiddenFoldersSortedWithTheOthers();
    void folderList_keepsADeepCurrentFolderInViewAndTellsFullPaths();
    void valueLabels_tellTheirWholeValueAsTooltip();
    void lists_cutLongNamesInTheMiddleAndTellThemInFull_data();
    void lists_cutLongNamesInTheMiddleAndTellThemInFull();
    void etchedLines_followTheLightOrDarkPalette();
    void enterOrReturnOnTheViewButton_opensTheViewer_data();
    void enterOrReturnOnTheViewButton_opensTheViewer();
    void ctrlOnTheSelectedEntry_keepsItSelected_data();
    void ctrlOnTheSelectedEntry_keepsItSelected();
    void f5_rereadsTheFileList();

private:
    // Rebuilt for each test and each data row, so files made or renamed in one never show up in
    // the next.
    std::unique_ptr<ScratchFolder> folder_;
};

// Qt Test runs this before each test function and each of its data rows, and does not run the test
// if the check here fails.
void Form1EverydayTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

// The test function has returned by now and its local window pointer is gone, so the folder is
// removed after the window that used it.
void Form1EverydayTest::cleanup()
{
    folder_.reset();
}

void Form1EverydayTest::folderList_showsHiddenFoldersSortedWithTheOthers()
{
    // Made out of order, so the sorted list expected below cannot simply mirror the order of
    // creation.
    for (const char* name : {"zeta", ".prefix", "Alpha", ".cache"})
        QVERIFY(QDir().mkdir(name));
    const auto form1 = ShowMainWindow();
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");

    // The window opens with the process's current folder as the current entry, so its children are
    // the four folders just made.
    QTreeWidgetItem* current = dir1->currentItem();
    QStringList subfolders;
    for (int i = 0; i < current->childCount(); ++i)
        subfolders << current->child(i)->text(0);
    QCOMPARE(subfolders, (QStringList{".cache", ".prefix", "Alpha", "zeta"}));

    // A hidden folder opens like any other.
    WriteMap(".prefix/inside.mpr", {"Inside"});
    dir1->setCurrentItem(FolderEntry(*current, ".prefix"));
    QTest::keyClick(dir1, Qt::Key_Return);
    // Opening a folder also changes the process's current directory, which is how the test can
    // tell that the key took effect.
    QCOMPARE(QFileInfo(QDir::currentPath()).fileName(), QString(".prefix"));
    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"inside.mpr"}));
}

void Form1EverydayTest::folderList_keepsADeepCurrentFolderInViewAndTellsFullPaths()
{
    // Deep enough that its chain runs below and beyond the list's edges.
    QString deep = "a_rather_long_folder_name/.another_hidden_one";
    // Adds level0 to level11, so the current entry lies fourteen folders below the scratch folder.
    for (int level = 0; level < 12; ++level)
        deep += QStringLiteral("/level%1").arg(level);
    QVERIFY(QDir().mkpath(deep + "/Maps"));
    QVERIFY(QDir::setCurrent(deep));
    // Read back after the change of folder, so the tooltips are compared with the absolute path
    // the system reports and not with the relative one built above.
    const QString here = QDir::currentPath();
    const auto form1 = ShowMainWindow();
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");

    QTreeWidgetItem* current = dir1->currentItem();
    QCOMPARE(current->text(0), QString("level11"));
    QVERIFY(RowFullyInView(*dir1, current));
    QCOMPARE(current->toolTip(0), QDir::toNativeSeparators(here));
    QCOMPARE(dir1->topLevelItem(0)->toolTip(0), CurrentRoot());
    // path() drops the last component, so this expects the path ending in level10.
    QCOMPARE(current->parent()->toolTip(0), QDir::toNativeSeparators(QFileInfo(here).path()));
    QCOMPARE(current->child(0)->toolTip(0), QDir::toNativeSeparators(here + "/Maps"));

    // Down one step and up one: each time the new current folder is in view.
    dir1->setCurrentItem(current->child(0));
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(dir1->currentItem()->text(0), QString("Maps"));
    QVERIFY(RowFullyInView(*dir1, dir1->currentItem()));
    // From Maps the first parent is level11, the starting folder, and the second is level10. The
    // current entry is fetched afresh after each key press, since opening a folder may replace the
    // items held earlier.
    dir1->setCurrentItem(dir1->currentItem()->parent()->parent());
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(dir1->currentItem()->text(0), QString("level10"));
    QVERIFY(RowFullyInView(*dir1, dir1->currentItem()));
}

void Form1EverydayTest::valueLabels_tellTheirWholeValueAsTooltip()
{
    const std::string fileName = "an_uncommonly_long_map_file_name_for_its_label.mpr";
    // The size has seven digits so that its tooltip must show both group separators, as in
    // 1,234,567.
    WriteFile(fileName, OfSize(MapText({"A Map Name Far Too Long For The Attributes Frame", "SNOW", "126", "126"}),
                               1234567));
    const auto form1 = ShowMainWindow();

    // In the order of Label8 to Label12. Two values are not the raw ones from the map: SNOW is
    // told as Snow, and the two sizes of 126 are joined and given a size class.
    const QStringList expected{"A Map Name Far Too Long For The Attributes Frame", "Snow", "126x126 (Huge)",
                               QString::fromStdString(fileName), "1,234,567 bytes"};
    QStringList tooltips;
    for (const char* name : {"Label8", "Label9", "Label10", "Label11", "Label12"})
        tooltips << Child<QLabel>(*form1, name)->toolTip();
    QCOMPARE(tooltips, expected);
}

void Form1EverydayTest::lists_cutLongNamesInTheMiddleAndTellThemInFull_data()
{
    QTest::addColumn<bool>("results");
    QTest::newRow("file list") << false;
    QTest::newRow("results list") << true;
}

void Form1EverydayTest::lists_cutLongNamesInTheMiddleAndTellThemInFull()
{
    QFETCH(bool, results);
    // After a short one: the list takes its rows' size from the first.
    const std::string longName = "zulu_map_whose_name_is_much_longer_than_any_column.mps";
    // Sorts before the long name, so it is row 0 and the long one is row 1 in the checks below.
    WriteMap("arctic.mpr");
    WriteMap(longName);
    const auto form1 = ShowMainWindow();
    if (results)
        QVERIFY(ShowSearchResults(*form1));
    PickList& list = results ? ResultsList(*form1) : FileList(*form1);
    list.scrollToTop();
    // Lets pending events run, so that the rows are laid out before their rectangles are measured.
    QTest::qWait(0);

    QVERIFY(DrawnInFull(list, 0));
    QVERIFY(!DrawnInFull(list, 1));
    QCOMPARE(list.textElideMode(), Qt::ElideMiddle);
    // Cut to the list rather than running past its edge, so the extension,
    // the status, stays in view; the results list scrolls by its columns.
    if (!results)
        QVERIFY(!list.horizontalScrollBar()->isVisible());
    QCOMPARE(ToolTipAt(*list.viewport(), RowRect(list, 1).center()),
             QString::fromStdString(longName));
}

void Form1EverydayTest::etchedLines_followTheLightOrDarkPalette()
{
    const auto form1 = ShowMainWindow();
    QWidget* shadow = Child<QWidget>(*form1, "Line3");
    QWidget* highlight = Child<QWidget>(*form1, "Line4");

    QPalette light = form1->palette();
    // Only the background and text colours are set here. Dark and Light keep what the platform
    // gave them, while the lines are expected in fixed grey and white.
    light.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    light.setColor(QPalette::WindowText, Qt::black);
    form1->setPalette(light);
    QCOMPARE(PixelOf(*shadow), QColor(0x80, 0x80, 0x80));
    QCOMPARE(PixelOf(*highlight), QColor(Qt::white));

    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    // Dark and Light get values found nowhere else in this test, so the checks below pass only if
    // each line takes its colour from its own role.
    dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    form1->setPalette(dark);
    QCOMPARE(PixelOf(*shadow), QColor(0x18, 0x18, 0x18));
    QCOMPARE(PixelOf(*highlight), QColor(0x50, 0x50, 0x50));
}

void Form1EverydayTest::enterOrReturnOnTheViewButton_opensTheViewer_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Return is on the main keyboard and Enter on the keypad. Qt gives them different key codes,
    // so each needs its own row.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void Form1EverydayTest::enterOrReturnOnTheViewButton_opensTheViewer()
{
    QFETCH(Qt::Key, key);
    WriteMap("alpha.mpr", {"Alpha"});
    const auto form1 = ShowMainWindow();
    auto* command1 = Child<QPushButton>(*form1, "Command1");
    command1->setFocus();

    QString shown;
    int polls = 0;
    ModalAnswerer answerer;
    // Has to be in place before the key press, which does not return until the modal viewer is
    // closed.
    answerer.SetWindowHandler([&](QWidget& modal) {
        if (auto* viewer = qobject_cast<Form2*>(&modal)) {
            // The viewer loads its map when it is activated, which a busy
            // machine may do a few polls after it is shown.
            shown = AccessibleText(*Child<QWidget>(*viewer, "RichTextBox1"));
            // Polls are counted only while the text is empty. If it stays empty the viewer is
            // hidden at the 501st, so the test fails at the check below instead of hanging.
            if (!shown.isEmpty() || ++polls > 500)
                viewer->hide();
        }
    });
    QTest::keyClick(command1, key);
    QVERIFY(shown.contains("Name=Alpha"));
}

void Form1EverydayTest::ctrlOnTheSelectedEntry_keepsItSelected_data()
{
    QTest::addColumn<bool>("results");
    QTest::addColumn<bool>("click");
    QTest::newRow("file list, Ctrl+click") << false << true;
    QTest::newRow("file list, Ctrl+Space") << false << false;
    QTest::newRow("results list, Ctrl+click") << true << true;
    QTest::newRow("results list, Ctrl+Space") << true << false;
}

// In a Qt list with single selection, Ctrl with a click or Space on the selected entry would
// normally deselect it and leave no map picked.
void Form1EverydayTest::ctrlOnTheSelectedEntry_keepsItSelected()
{
    QFETCH(bool, results);
    QFETCH(bool, click);
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("beta.mps", {"Beta"});
    const auto form1 = ShowMainWindow();
    if (results)
        QVERIFY(ShowSearchResults(*form1));
    PickList& list = results ? ResultsList(*form1) : FileList(*form1);
    QVERIFY(Pick(list, "beta.mps"));
    list.setFocus();

    // beta.mps is row 1, after alpha.mpr, so the click lands on the entry that is already
    // selected.
    if (click)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          RowRect(list, 1).center());
    else
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);

    QCOMPARE(SelectedName(list), std::string("beta.mps"));
    // The status options act on it, so nothing asks to pick a map first.
    ModalAnswerer answerer;
    QTest::mouseClick(Child<QRadioButton>(*form1, "Option1"), Qt::LeftButton);
    QCOMPARE(answerer.Texts(), QStringList());
    // Option1 renames the map from .mps to .mpr, and the selection has to follow it to the new
    // name.
    QCOMPARE(SelectedName(list), std::string("beta.mpr"));
}

void Form1EverydayTest::f5_rereadsTheFileList()
{
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("beta.mpr", {"Beta"});
    const auto form1 = ShowMainWindow();
    // Qt triggers a window's shortcuts only while that window is active, so a key sent too early
    // could be lost.
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    QVERIFY(Pick(FileList(*form1), "beta.mpr"));
    // Another program disables the map.
    QVERIFY(QFile::rename("beta.mpr", "beta.mps"));

    QTest::keyClick(form1.get(), Qt::Key_F5);

    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"alpha.mpr", "beta.mps"}));
    // The name picked earlier is gone from the folder, so the selection must be carried over to
    // the same map under its new extension, and the option buttons with it.
    QCOMPARE(SelectedName(FileList(*form1)), std::string("beta.mps"));
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());
}

// The class is declared in a .cpp file, so its moc output must be included after it for the
// signals and slots code to link.
QUELLMIR_TEST_MAIN(Form1EverydayTest)
#include "form1_everyday_test.moc"
