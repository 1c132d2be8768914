// SPDX-License-Identifier: MIT
// Browsing: the start-up, the selection display, broken maps, changing folder,
// the viewer's map, and whether every control and caption fits.

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTreeWidget>
#include <filesystem>

#include "layout_checks.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "viewer/form2.h"
#include "widgets.h"

// Drives the program's main window through its own widgets, found by object name, and checks what
// its lists, labels, options and folder tree show and what is on disk. Qt Test calls init before
// and cleanup after each test function, or each row of its _data slot, so every run has a scratch
// folder of its own as the current folder. A test writes its maps there by relative name, then
// opens the window, which shows the first map by itself. A ModalAnswerer has to exist before the
// step that may open a modal window, as that step returns only once the window is closed.
class Form1BrowseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start_showsTheFirstMapWithTheFileListFocused();
    void start_centresTheWindowOnTheScreen();
    void start_inAnEmptyFolderShowsNothingAndDisablesTheCommands();
    void display_showsTheMapsAttributes_data();
    void display_showsTheMapsAttributes();
    void picks_runTheDisplayForClicksKeysAndRefreshes();
    void brokenMap_warnsOnceAndKeepsWhatWasNotReached_data();
    void brokenMap_warnsOnceAndKeepsWhatWasNotReached();
    void changingFolder_listsItWithNothingSelectedAndKeepsTheLabels();
    void choosingADrive_changesNothing();
    void fileNameNotUtf8_opensAndRenamesByItsBytes();
    void viewButton_showsTheSelectedMapOfTheViewInUse_data();
    void viewButton_showsTheSelectedMapOfTheViewInUse();
    void layout_keepsEveryControlInsideItsFrameApart();
    void captions_fitTheirControls();
    void tabKey_followsTheFocusOrder();
    void exampleMaps_allShowAndCoverEveryTerrainAndSize();

private:
    // Held by pointer so that each run gets a new folder; empty between cleanup and the next init.
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1BrowseTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    // A failure here makes Qt Test skip the test function, so no test writes its maps into
    // whatever folder happens to be current.
    QVERIFY(folder_->IsValid());
}

void Form1BrowseTest::cleanup()
{
    // The window is a local of the test function and is gone by now, so it never outlives the
    // folder it shows. Emptying the pointer here also means init never builds a second folder
    // while the first still exists.
    folder_.reset();
}

void Form1BrowseTest::start_showsTheFirstMapWithTheFileListFocused()
{
    const MapFields alpha{"Alpha Ridge", "SNOW", "64", "126"};
    // The length is fixed at 1500 so that Label12 can be compared with "1,500 bytes", grouping
    // comma included.
    WriteFile("alpha.mps", OfSize(MapText(alpha), 1500));
    WriteMap("beta.mpr");
    const auto form1 = ShowMainWindow();
    // Qt reports no focus widget while no window of the program is active, so the focus check
    // below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));

    // The extra parentheses keep the comma inside the braces from being read as a macro argument
    // separator; lists of one entry do without them.
    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"alpha.mps", "beta.mpr"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string("alpha.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha Ridge"));
    QCOMPARE(LabelText(*form1, "Label9"), QString("Snow"));
    QCOMPARE(LabelText(*form1, "Label10"), QString("64x126 (Medium)"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("alpha.mps"));
    QCOMPARE(LabelText(*form1, "Label12"), QString("1,500 bytes"));
    // The options follow the extension: .mpr checks Option1, .mps checks Option2. The first map
    // here is alpha.mps.
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());
    QVERIFY(!Child<QRadioButton>(*form1, "Option1")->isChecked());
    for (const char* name : {"Option1", "Option2", "Command1"})
        QVERIFY2(Child<QWidget>(*form1, name)->isEnabled(), name);

    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form1, "File1"));
    QVERIFY(!InResultsView(*form1));
    QVERIFY(Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(Child<QAction>(*form1, "FD_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QCOMPARE(form1->windowTitle(), QString("Quellmir - By the Quellmir developers (quellmir@example.org)"));
    QCOMPARE(form1->centralWidget()->size(), QSize(473, 185));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form1->minimumSize(), form1->maximumSize());
    QVERIFY(!(form1->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void Form1BrowseTest::start_centresTheWindowOnTheScreen()
{
    const auto form1 = ShowMainWindow();
    // The whole screen counts here, not the part left free by panels, and the frame includes the
    // title bar and borders.
    const QRect screen = form1->screen()->geometry();
    const QRect frame = form1->frameGeometry();
    QVERIFY(frame.width() < screen.width());
    // The division drops the remainder: a frame 481 wide on a screen 1024 wide starts 271 from the
    // left edge, since 543 / 2 is 271. Adding the screen's own origin keeps this right on a second
    // screen.
    QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                     screen.y() + (screen.height() - frame.height()) / 2));
}

void Form1BrowseTest::start_inAnEmptyFolderShowsNothingAndDisablesTheCommands()
{
    const auto form1 = ShowMainWindow();

    QVERIFY(Names(FileList(*form1)).empty());
    QCOMPARE(SelectedName(FileList(*form1)), std::string());
    for (const char* name : {"Label8", "Label9", "Label10", "Label11", "Label12"})
        QVERIFY2(LabelText(*form1, name).isEmpty(), name);
    for (const char* name : {"Option1", "Option2", "Command1"})
        QVERIFY2(!Child<QWidget>(*form1, name)->isEnabled(), name);
    // With no map to follow, the pair still rests on Option2 although both options are disabled.
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());
    QVERIFY(!Child<QRadioButton>(*form1, "Option1")->isChecked());
}

void Form1BrowseTest::display_showsTheMapsAttributes_data()
{
    QTest::addColumn<std::string>("fileName");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("theater");
    QTest::addColumn<std::string>("width");
    QTest::addColumn<std::string>("height");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("terrain");
    QTest::addColumn<QString>("size");

    // Qt Test insists that each value has exactly its column's type, and a bare string literal
    // streamed into a row becomes a QString. The parameter types turn the literals into
    // std::string or QString as the columns need, and the order of streaming must stay that of the
    // columns.
    const auto row = [](const char* label, std::string fileName, std::string name, std::string theater,
                        std::string width, std::string height, QString shownName, QString terrain, QString size) {
        QTest::newRow(label) << fileName << name << theater << width << height << shownName << terrain << size;
    };
    row("small", "s.mpr", "Small One", "SNOW", "64", "64", "Small One", "Snow", "64x64 (Small)");
    row("medium wide", "m.mps", "Wide", "TEMPERATE", "126", "64", "Wide", "Temperate", "126x64 (Medium)");
    row("large, lower-case theater", "l.mpr", "Deep", "interior", "96", "96", "Deep", "Interior", "96x96 (Large)");
    row("huge", "h.mpr", "Vast", "SNOW", "126", "126", "Vast", "Snow", "126x126 (Huge)");
    // A pair of dimensions outside the known classes still shows its numbers, followed by
    // "(Unknown)".
    row("unknown size", "u.mps", "Odd", "SNOW", "80", "80", "Odd", "Snow", "80x80 (Unknown)");
    // The width is neither trimmed nor read as a number: the space after 64 survives into the
    // label, and the pair no longer matches the 64x64 class.
    row("untrimmed width", "w.mpr", "Odd", "SNOW", "64 ", "64", "Odd", "Snow", "64 x64 (Unknown)");
    // Byte 0x80 tells the encodings apart: it is the euro sign in Windows-1252 but a control
    // character in Latin-1. The bytes are also not valid UTF-8, so decoding the name as such would
    // fail the row.
    row("8-bit name", "c.mpr", "Caf\xE9 \x80", "SNOW", "64", "64", QString::fromUtf8("Caf\u00E9 \u20AC"), "Snow",
        "64x64 (Small)");
    row("8-bit size", "x.mpr", "Odd", "SNOW", "64\xD7", "64", "Odd", "Snow", QString::fromUtf8("64\u00D7x64 (Unknown)"));
    row("name like markup", "k.mpr", "<b>Bold</b>", "SNOW", "64", "64", "<b>Bold</b>", "Snow", "64x64 (Small)");
}

void Form1BrowseTest::display_showsTheMapsAttributes()
{
    QFETCH(std::string, fileName);
    QFETCH(std::string, name);
    QFETCH(std::string, theater);
    QFETCH(std::string, width);
    QFETCH(std::string, height);
    QFETCH(QString, shownName);
    QFETCH(QString, terrain);
    QFETCH(QString, size);
    WriteMap(fileName, {name, theater, width, height});

    const auto form1 = ShowMainWindow();

    QCOMPARE(LabelText(*form1, "Label8"), shownName);
    QCOMPARE(LabelText(*form1, "Label9"), terrain);
    QCOMPARE(LabelText(*form1, "Label10"), size);
    // Without plain text format the label could draw "<b>Bold</b>" as bold type, while its text()
    // would still compare equal.
    QCOMPARE(Child<QLabel>(*form1, "Label8")->textFormat(), Qt::PlainText);
    QCOMPARE(LabelText(*form1, "Label11"), QString::fromStdString(fileName));
    const bool enabled = fileName.ends_with("mpr");
    QCOMPARE(Child<QRadioButton>(*form1, "Option1")->isChecked(), enabled);
    QCOMPARE(Child<QRadioButton>(*form1, "Option2")->isChecked(), !enabled);
    // Displaying a map sets the options from code, which must not rename the file as a user's
    // click on an option does.
    QCOMPARE(FilesOnDisk(), QStringList{QString::fromStdString(fileName)});
}

// The map on disk changes between picks, so each pick that runs the display
// shows in the labels.
void Form1BrowseTest::picks_runTheDisplayForClicksKeysAndRefreshes()
{
    WriteMap("a.mpr", {"Alpha"});
    WriteMap("b.mps", {"Beta"});
    WriteMap("c.mpr", {"Gamma"});
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    PickList& file1 = FileList(*form1);

    ClickRow(file1, 1);
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());

    WriteMap("b.mps", {"Beta again"});
    // The row is already selected, so a display run only on a change of selection would still show
    // "Beta".
    ClickRow(file1, 1);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta again"));

    QTest::keyClick(&file1, Qt::Key_Down);
    QCOMPARE(LabelText(*form1, "Label11"), QString("c.mpr"));
    QVERIFY(Child<QRadioButton>(*form1, "Option1")->isChecked());

    WriteMap("c.mpr", {"Gamma again"});
    // The refresh keeps position 2 selected and reads c.mpr again, which is how the new name
    // reaches the label.
    form1->ScreenCheck();
    QCOMPARE(LabelText(*form1, "Label8"), QString("Gamma again"));

    // A press beside the entries keeps the selection.
    QTest::mouseClick(file1.viewport(), Qt::LeftButton, {}, QPoint(5, file1.viewport()->height() - 3));
    QCOMPARE(SelectedName(file1), std::string("c.mpr"));

    // The refresh selects the same position, which is now past the end.
    QVERIFY(QFile::remove("c.mpr"));
    form1->ScreenCheck();
    QCOMPARE(SelectedName(file1), std::string());
    // With nothing selected the display does not run, so the labels go on describing the last map
    // shown.
    QCOMPARE(LabelText(*form1, "Label11"), QString("c.mpr"));
    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mps"}));
}

void Form1BrowseTest::brokenMap_warnsOnceAndKeepsWhatWasNotReached_data()
{
    QTest::addColumn<std::string>("content");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("sizeShown");
    QTest::addColumn<QString>("reason");

    // The size is shown before the map is parsed, so it moves on to 900 bytes. The name stays
    // "Alpha" even though the file has a Name entry, because the missing section stops the reading
    // first.
    QTest::newRow("no map section") << OfSize("[Basic]\r\nFormat=2\r\nName=Broken\r\n\r\n", 900) << false << "Alpha"
                                    << "900 bytes" << "[Map]";
    // The name is taken over before the theater is rejected, so it changes while the terrain and
    // the dimensions stay those of the first map.
    QTest::newRow("empty theater") << OfSize(MapText({"Broken", ""}), 1001) << false << "Broken" << "1,001 bytes"
                                   << "";
    // No size can be read from a missing file, so the first map's 1,234 bytes remain; only the
    // file name label moves on.
    QTest::newRow("file gone") << MapText({"Broken"}) << true << "Alpha" << "1,234 bytes" << "";
}

void Form1BrowseTest::brokenMap_warnsOnceAndKeepsWhatWasNotReached()
{
    QFETCH(std::string, content);
    QFETCH(bool, removed);
    QFETCH(QString, nameShown);
    QFETCH(QString, sizeShown);
    QFETCH(QString, reason);
    // Shown at start, this map supplies the values that remain wherever reading z.mps stops:
    // Alpha, Snow, 96x96 (Large), 1,234 bytes and Option1.
    WriteFile("a.mpr", OfSize(MapText({"Alpha", "SNOW", "96", "96"}), 1234));
    WriteFile("z.mps", content);
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    // Removed only after the window has listed it, so that the row is still there to click.
    if (removed)
        QVERIFY(QFile::remove("z.mps"));

    ModalAnswerer answerer;
    ClickRow(FileList(*form1), 1);

    // Also guards the access to boxes[0] below, since a failed comparison leaves the function.
    QCOMPARE(answerer.boxes.size(), 1);
    const QString message = answerer.boxes[0].text;
    QVERIFY2(message.contains("z.mps"), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(LabelText(*form1, "Label11"), QString("z.mps"));
    QCOMPARE(LabelText(*form1, "Label12"), sizeShown);
    QCOMPARE(LabelText(*form1, "Label8"), nameShown);
    QCOMPARE(LabelText(*form1, "Label9"), QString("Snow"));
    QCOMPARE(LabelText(*form1, "Label10"), QString("96x96 (Large)"));
    // z.mps would call for Option2; the option is set only after a complete read, so a.mpr's
    // choice stands.
    QVERIFY(Child<QRadioButton>(*form1, "Option1")->isChecked());
    QVERIFY(form1->isVisible());
}

void Form1BrowseTest::changingFolder_listsItWithNothingSelectedAndKeepsTheLabels()
{
    WriteMap("a.mpr", {"Alpha"});
    QVERIFY(QDir().mkpath("maps/deeper"));
    WriteMap("maps/c.mpr", {"Gamma"});
    WriteMap("maps/d.mps", {"Delta"});
    // The system reports the current folder with symbolic links resolved, so the expected path has
    // to be resolved too, or a linked temporary folder would fail the comparison.
    const QString top = QFileInfo(folder_->QPath()).canonicalFilePath();
    const auto form1 = ShowMainWindow();
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");

    // The current folder is the last of the path from the root down, and
    // holds its subfolders.
    QTreeWidgetItem* current = dir1->currentItem();
    QCOMPARE(current->text(0), QFileInfo(top).fileName());
    QCOMPARE(dir1->topLevelItem(0)->text(0), CurrentRoot());
    QCOMPARE(current->childCount(), 1);
    QTreeWidgetItem* maps = current->child(0);
    QCOMPARE(maps->text(0), QString("maps"));
    // The scratch folder may lie deep enough to push the row out of sight.
    dir1->scrollToItem(maps);
    // Only the visible part of the row can be clicked. A deeply indented row may reach past the
    // viewport's edge, and its full centre could then lie outside.
    const QRect mapsRow = dir1->visualItemRect(maps).intersected(dir1->viewport()->rect());
    QVERIFY(!mapsRow.isEmpty());
    // A real double click: press, release, then the second press as a double click.
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, mapsRow.center());
    QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, mapsRow.center());

    QCOMPARE(QDir::currentPath(), top + "/maps");
    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"c.mpr", "d.mps"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string());
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
    // The item is fetched again instead of reusing `maps`, so the check does not rely on the old
    // item surviving the change of folder.
    QCOMPARE(dir1->currentItem()->text(0), QString("maps"));
    QCOMPARE(dir1->currentItem()->childCount(), 1);
    QCOMPARE(dir1->currentItem()->child(0)->text(0), QString("deeper"));

    QVERIFY(Pick(FileList(*form1), "d.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Delta"));

    // Enter on the parent goes back up.
    dir1->setFocus();
    dir1->setCurrentItem(dir1->currentItem()->parent());
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(QDir::currentPath(), top);
    QCOMPARE(Names(FileList(*form1)), std::vector<std::string>{"a.mpr"});
    QCOMPARE(dir1->currentItem()->text(0), QFileInfo(top).fileName());
}

void Form1BrowseTest::choosingADrive_changesNothing()
{
    WriteMap("a.mpr", {"Alpha"});
    const auto form1 = ShowMainWindow();
    auto* drive1 = Child<QComboBox>(*form1, "Drive1");
    QVERIFY(drive1->count() > 0);
    QVERIFY(drive1->currentIndex() >= 0);
    const QString before = QDir::currentPath();
    ModalAnswerer answerer;

    // Every drive in turn with the arrow keys, then the one shown again from
    // the open list, as a user chooses them.
    QSignalSpy chosen(drive1, &QComboBox::activated);
    drive1->setFocus();
    QTest::keyClick(drive1, Qt::Key_Home);
    for (int index = 1; index < drive1->count(); ++index)
        QTest::keyClick(drive1, Qt::Key_Down);
    drive1->showPopup();
    QTRY_VERIFY(drive1->view()->isVisible());
    QTest::keyClick(drive1->view(), Qt::Key_Return);
    // With three drives, two Down presses and the Return give at least three signals. Home adds
    // one more if the box did not start on the first drive, hence the lower bound rather than an
    // exact count.
    QTRY_VERIFY(chosen.count() >= drive1->count());

    QCOMPARE(QDir::currentPath(), before);
    QCOMPARE(Names(FileList(*form1)), std::vector<std::string>{"a.mpr"});
    QCOMPARE(SelectedName(FileList(*form1)), std::string("a.mpr"));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1BrowseTest::fileNameNotUtf8_opensAndRenamesByItsBytes()
{
#ifdef _WIN32
    QSKIP("a Windows name is UTF-16: no file has a name that is not UTF-8");
#endif
    // A lone 0xE9 byte before a dot is not valid UTF-8, so the list can show it only as the
    // replacement character U+FFFD.
    const std::string latin1Name = "caf\xE9.mpr";
    WriteMap(latin1Name, {"Latin"});
    const auto form1 = ShowMainWindow();

    QCOMPARE(Names(FileList(*form1)), std::vector<std::string>{"caf\uFFFD.mpr"});
    QCOMPARE(LabelText(*form1, "Label8"), QString("Latin"));
    QCOMPARE(LabelText(*form1, "Label11"), QString::fromUtf8("caf\uFFFD.mpr"));

    ModalAnswerer answerer;
    // The rename has to start from the original bytes; the name as shown, with U+FFFD in it,
    // matches no file on disk.
    Child<QRadioButton>(*form1, "Option2")->click();
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(Names(FileList(*form1)), std::vector<std::string>{"caf\uFFFD.mps"});
    // std::filesystem passes these bytes on unchanged, whereas a QString could not carry them
    // faithfully.
    QVERIFY(std::filesystem::exists("caf\xE9.mps"));
}

void Form1BrowseTest::viewButton_showsTheSelectedMapOfTheViewInUse_data()
{
    QTest::addColumn<bool>("resultsView");
    QTest::newRow("folder view") << false;
    QTest::newRow("results view") << true;
}

// The viewer is handed the displayed name and the selected file of the view
// in use; in the results view the file list's selection does not count.
void Form1BrowseTest::viewButton_showsTheSelectedMapOfTheViewInUse()
{
    QFETCH(bool, resultsView);
    WriteMap("a.mpr", {"Alpha"});
    WriteMap("b.mps", {"Beta"});
    WriteMap("c.mpr", {"Gamma"});
    const auto form1 = ShowMainWindow();
    if (resultsView) {
        // The pattern leaves out names starting with "a". The file list still has a.mpr selected,
        // so a viewer fed from the wrong list would show Alpha instead of Gamma.
        QVERIFY(ShowSearchResults(*form1, "[!a]*"));
        QCOMPARE(Names(ResultsList(*form1)), (std::vector<std::string>{"b.mps", "c.mpr"}));
        QVERIFY(Pick(ResultsList(*form1), "c.mpr"));
    } else {
        QVERIFY(Pick(FileList(*form1), "c.mpr"));
    }

    QStringList seen;
    ModalAnswerer answerer;
    answerer.SetWindowHandler([&](QWidget& modal) {
        auto* viewer = qobject_cast<Form2*>(&modal);
        // The title has a quotation mark only once a map is loaded. Until then the handler returns
        // and leaves the viewer open for a later call.
        if (!viewer || !viewer->windowTitle().contains('"'))
            return;
        seen << viewer->windowTitle() << AccessibleText(*Child<QWidget>(*viewer, "RichTextBox1"));
        Child<QAction>(*viewer, "EX")->trigger();
    });
    // Does not return until the handler has closed the viewer through EX, so `seen` is complete on
    // the next line.
    Child<QPushButton>(*form1, "Command1")->click();

    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(seen, (QStringList{"Quellmir: Source code for map \"Gamma.\"",
                                QString::fromLatin1(MapText({"Gamma"}, {}, "\n"))}));
}

void Form1BrowseTest::layout_keepsEveryControlInsideItsFrameApart()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    const QStringList faults = LayoutFaults(*form1->centralWidget());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // These positions are exact, in pixels. Frame1 ends at 272 + 193 = 465 and 8 + 169 = 177,
    // which leaves a margin of 8 in the 473 by 185 window.
    QCOMPARE(Child<QWidget>(*form1, "File1")->geometry(), QRect(8, 16, 97, 121));
    QCOMPARE(Child<QWidget>(*form1, "Frame1")->geometry(), QRect(272, 8, 193, 169));
    QCOMPARE(Child<QWidget>(*form1, "Option2")->geometry(), QRect(120, 144, 65, 17));
}

void Form1BrowseTest::captions_fitTheirControls()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    const QStringList faults = CaptionsThatDoNotFit(*form1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Hidden controls (the results list in the folder view) are skipped, and the
// two options are one stop, at the selected one, as option groups go.
void Form1BrowseTest::tabKey_followsTheFocusOrder()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    QStringList order;
    for (int step = 0; step < 5; ++step) {
        // The name is noted before Tab is pressed, so five rounds record five stops and the fifth
        // Tab returns to File1, as checked at the end.
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The stop is Option1 because the selected map is an .mpr; an .mps would make it Option2.
    QCOMPARE(order, (QStringList{"File1", "Option1", "Command1", "Dir1", "Drive1"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("File1"));
}

void Form1BrowseTest::exampleMaps_allShowAndCoverEveryTerrainAndSize()
{
    const QDir examples(QUELLMIR_EXAMPLE_MAPS);
    for (const QString& name : examples.entryList(QDir::Files))
        QVERIFY(QFile::copy(examples.filePath(name), name));
    ModalAnswerer answerer;
    const auto form1 = ShowMainWindow();
    PickList& file1 = FileList(*form1);
    QVERIFY(file1.count() >= 8);

    QSet<QString> terrains;
    QSet<QString> sizeClasses;
    bool disabledSeen = false;
    for (const std::string& name : Names(file1)) {
        QVERIFY(Pick(file1, name));
        terrains << LabelText(*form1, "Label9");
        // Takes the last word only: "64x126 (Medium)" gives "(Medium)".
        sizeClasses << LabelText(*form1, "Label10").section(' ', -1);
        disabledSeen = disabledSeen || Child<QRadioButton>(*form1, "Option2")->isChecked();
    }
    QCOMPARE(answerer.Texts(), QStringList());
    // The sets must match exactly, so a terrain or size class outside these fails as surely as one
    // that no example covers. Removing an example map can therefore break this test.
    QCOMPARE(terrains, (QSet<QString>{"Temperate", "Snow", "Interior"}));
    QCOMPARE(sizeClasses, (QSet<QString>{"(Small)", "(Medium)", "(Large)", "(Huge)", "(Unknown)"}));
    QVERIFY(disabledSeen);
}

QUELLMIR_TEST_MAIN(Form1BrowseTest)
#include "form1_browse_test.moc"
