// Browsing: the start-up, the selection display, broken maps, changing folder
// and whether every caption fits.

#include "form1_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QSet>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "main/form1.h"
#include "main_window_fixture.h"

namespace {

// Item rectangles are relative to the viewport, so the click goes there and not to the list
// itself. The row must exist and be scrolled into view, or its centre is no place to click.
void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// The locale is fixed, so the grouping does not depend on the machine: 1500 bytes gives "1,500
// bytes".
QString SizeCaption(const QByteArray& bytes)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(bytes.size()) + " bytes";
}

}  // namespace

// Qt Test calls this before every test function, and again for each data row, so no case starts
// with files another one left.
void Form1BrowseTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

void Form1BrowseTest::cleanup()
{
    // Destroyed here and not by the assignment in the next init, which would build the new folder
    // before the old one went.
    folder_.reset();
}

void Form1BrowseTest::start_showsTheFirstMapWithTheFileListFocused()
{
    // The padding to 1500 brings the file into four digits, so that the size label needs a
    // thousands separator.
    const MapFields alpha{"Alpha Ridge", "SNOW", "64", "126"};
    WriteMap("alpha.mps", alpha, 1500);
    WriteMap("beta.mpr");
    const auto form1 = ShowMainWindow();
    // QApplication::focusWidget() is null until a window of the application is active, so the
    // focus check further down depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));

    QCOMPARE(form1->FileCount(), 2);
    QCOMPARE(form1->FileEntry(0), std::string("alpha.mps"));
    QCOMPARE(form1->SelectedMapName(), std::string("alpha.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha Ridge"));
    QCOMPARE(LabelText(*form1, "Label9"), QString("Snow"));
    QCOMPARE(LabelText(*form1, "Label10"), QString("64x126 (Medium)"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("alpha.mps"));
    QCOMPARE(LabelText(*form1, "Label12"), SizeCaption(MapBytes(alpha, 1500)));
    // A literal prefix, checked without SizeCaption, so that a grouping mistake shared by the
    // helper and the window would still show.
    QVERIFY(LabelText(*form1, "Label12").startsWith("1,5"));
    // The selected map ends in .mps, which goes with Option2; a name ending in .mpr goes with
    // Option1.
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());
    QVERIFY(!Child<QRadioButton>(*form1, "Option1")->isChecked());
    for (const char* name : {"Option1", "Option2", "Command1"})
        QVERIFY2(Child<QWidget>(*form1, name)->isEnabled(), name);

    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form1, "File1"));
    QVERIFY(!form1->InResultsView());
    QVERIFY(Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(Child<QAction>(*form1, "FD_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QCOMPARE(form1->windowTitle(), QString("Quellmir - By the Quellmir developers (quellmir@example.org)"));
    // With the minimum size equal to the maximum, the window cannot be resized, and the maximize
    // button has to be absent to match.
    QCOMPARE(form1->centralWidget()->size(), QSize(473, 185));
    QCOMPARE(form1->minimumSize(), form1->maximumSize());
    QVERIFY(!(form1->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void Form1BrowseTest::start_inAnEmptyFolderShowsNothingAndDisablesTheCommands()
{
    // No map is written first, so the window starts on an empty list and has nothing to select or
    // display.
    const auto form1 = ShowMainWindow();

    QCOMPARE(form1->FileCount(), 0);
    QCOMPARE(form1->SelectedMapName(), std::string());
    for (const char* name : {"Label8", "Label9", "Label10", "Label11", "Label12"})
        QVERIFY2(LabelText(*form1, name).isEmpty(), name);
    for (const char* name : {"Option1", "Option2", "Command1"})
        QVERIFY2(!Child<QWidget>(*form1, name)->isEnabled(), name);
    // Option2 stays the checked one even with no map to take a status from, although both options
    // are disabled.
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());
    QVERIFY(!Child<QRadioButton>(*form1, "Option1")->isChecked());
}

void Form1BrowseTest::display_showsTheMapsAttributes_data()
{
    // The first five columns describe the file to write and the last two the captions expected for
    // it. The map's values are byte arrays, so that a row can hold bytes that are not valid UTF-8.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("theater");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QByteArray>("height");
    QTest::addColumn<QString>("terrain");
    QTest::addColumn<QString>("size");

    // The size class belongs to particular pairs of width and height: 64x64 is small, 126x64
    // medium, 96x96 large and 126x126 huge.
    QTest::newRow("small") << "s.mpr" << QByteArray("Small One") << QByteArray("SNOW") << QByteArray("64")
                           << QByteArray("64") << "Snow" << "64x64 (Small)";
    QTest::newRow("medium wide") << "m.mps" << QByteArray("Wide") << QByteArray("TEMPERATE") << QByteArray("126")
                                 << QByteArray("64") << "Temperate" << "126x64 (Medium)";
    // The theater is written in lower case and still has to appear as "Interior".
    QTest::newRow("large, lower-case theater") << "l.mpr" << QByteArray("Deep") << QByteArray("interior")
                                               << QByteArray("96") << QByteArray("96") << "Interior"
                                               << "96x96 (Large)";
    QTest::newRow("huge") << "h.mpr" << QByteArray("Vast") << QByteArray("SNOW") << QByteArray("126")
                          << QByteArray("126") << "Snow" << "126x126 (Huge)";
    // 80x80 has 6400 cells, between the 4096 of 64x64 and the 8064 of 126x64, and is still
    // unknown. A class chosen by area would fail here.
    QTest::newRow("unknown size") << "u.mps" << QByteArray("Odd") << QByteArray("SNOW") << QByteArray("80")
                                  << QByteArray("80") << "Snow" << "80x80 (Unknown)";
    // The trailing space is part of the value: it shows in the caption, "64 x64", and keeps the
    // map from counting as 64x64.
    QTest::newRow("untrimmed width") << "w.mpr" << QByteArray("Odd") << QByteArray("SNOW") << QByteArray("64 ")
                                     << QByteArray("64") << "Snow" << "64 x64 (Unknown)";
    // In Windows-1252 the byte 0x80 is the euro sign, while in Latin-1 it is a control character,
    // so this row tells the two decodings apart.
    QTest::newRow("8-bit name") << "c.mpr" << QByteArray("Caf\xE9 \x80") << QByteArray("SNOW") << QByteArray("64")
                                << QByteArray("64") << "Snow" << "64x64 (Small)";
    // A label left to detect its format would render this name in bold and hide the tags.
    QTest::newRow("name like markup") << "k.mpr" << QByteArray("<b>Bold</b>") << QByteArray("SNOW")
                                      << QByteArray("64") << QByteArray("64") << "Snow" << "64x64 (Small)";
}

// Each row puts a single map in the folder, so it is the one the window selects and displays at
// the start.
void Form1BrowseTest::display_showsTheMapsAttributes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, theater);
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, height);
    QFETCH(QString, terrain);
    QFETCH(QString, size);
    WriteMap(fileName, {name, theater, width, height});

    const auto form1 = ShowMainWindow();

    // The 8-bit name needs its own expected text, because QString(name) reads the bytes as UTF-8,
    // which 0xE9 followed by a space is not. The other names are plain ASCII and convert
    // unchanged.
    const QString shownName = name == "Caf\xE9 \x80" ? QString::fromUtf8("Caf\u00E9 \u20AC") : QString(name);
    QCOMPARE(LabelText(*form1, "Label8"), shownName);
    QCOMPARE(LabelText(*form1, "Label9"), terrain);
    QCOMPARE(LabelText(*form1, "Label10"), size);
    // text() returns the same string whether or not the label renders markup, so only the format
    // shows that the tags appear as written.
    QCOMPARE(Child<QLabel>(*form1, "Label8")->textFormat(), Qt::PlainText);
    QCOMPARE(LabelText(*form1, "Label11"), fileName);
    const bool enabled = fileName.endsWith("mpr");
    QCOMPARE(Child<QRadioButton>(*form1, "Option1")->isChecked(), enabled);
    QCOMPARE(Child<QRadioButton>(*form1, "Option2")->isChecked(), !enabled);
    // Clicking an option renames the map, so setting the options while displaying one must not set
    // off that rename.
    QCOMPARE(FilesOnDisk(), QStringList{fileName});
}

// The map on disk changes between picks, so each pick that runs the display
// shows in the labels.
void Form1BrowseTest::picks_runTheDisplayForClicksKeysAndCode()
{
    WriteMap("a.mpr", {"Alpha"});
    WriteMap("b.mps", {"Beta"});
    WriteMap("c.mpr", {"Gamma"});
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    auto* file1 = Child<QListWidget>(*form1, "File1");

    ClickRow(*file1, 1);
    QCOMPARE(LabelText(*form1, "Label11"), QString("b.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
    QVERIFY(Child<QRadioButton>(*form1, "Option2")->isChecked());

    // The row is already selected, so this click changes no selection. A display tied only to
    // selection changes would keep showing "Beta".
    WriteMap("b.mps", {"Beta again"});
    ClickRow(*file1, 1);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta again"));

    QTest::keyClick(file1, Qt::Key_Down);
    QCOMPARE(LabelText(*form1, "Label11"), QString("c.mpr"));
    QVERIFY(Child<QRadioButton>(*form1, "Option1")->isChecked());

    // The same check for a pick made in code: index 2 is already current after the Down key, and
    // still has to be read again.
    WriteMap("c.mpr", {"Gamma again"});
    form1->SelectFileIndex(2);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Gamma again"));

    // The click lands three pixels above the bottom of the viewport, below the three rows, and
    // must leave the selection alone.
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, QPoint(5, file1->viewport()->height() - 3));
    QCOMPARE(form1->SelectedMapName(), std::string("c.mpr"));

    // The valid indexes are 0 to 2, so 3 clears the selection. The labels keep the last map shown,
    // since there is nothing new to display.
    form1->SelectFileIndex(3);
    QCOMPARE(form1->SelectedMapName(), std::string());
    QCOMPARE(LabelText(*form1, "Label11"), QString("c.mpr"));

    QCOMPARE(FilesOnDisk(), (QStringList{"a.mpr", "b.mps", "c.mpr"}));
}

void Form1BrowseTest::brokenMap_warnsOnceAndKeepsWhatWasNotReached_data()
{
    // The content goes into z.mps, and nameShown tells how far the display got: "Alpha" if it
    // stopped before the name, "Broken" if it got past it.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no map section") << QByteArray("[Basic]\r\nFormat=2\r\nName=Broken\r\n\r\n") << false << "Alpha"
                                    << "[Map]";
    QTest::newRow("empty theater") << MapBytes({"Broken", ""}) << false << "Broken" << "";
    QTest::newRow("file gone") << MapBytes({"Broken"}) << true << "Alpha" << "";
}

// The rows together pin the order in which the display fills in: file name, file size, map name,
// theater, then the rest. A step that fails leaves its own label and the later ones as the
// previous map set them. For a missing file that means a new file name beside the old size.
void Form1BrowseTest::brokenMap_warnsOnceAndKeepsWhatWasNotReached()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, removed);
    QFETCH(QString, nameShown);
    QFETCH(QString, reason);
    // The window opens on this map, as a.mpr sorts before z.mps. Its terrain and size are what
    // must remain in the labels after the failure.
    const MapFields alpha{"Alpha", "SNOW", "96", "96"};
    WriteMap("a.mpr", alpha);
    WriteFile("z.mps", content);
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    // Removed only after the window has listed the folder, so the entry is still there to click.
    if (removed)
        QVERIFY(QFile::remove("z.mps"));

    // In place before the click, because a modal warning would otherwise hold the test inside the
    // click.
    MessageAnswerer answerer;
    ClickRow(*Child<QListWidget>(*form1, "File1"), 1);

    // One click both changes the selection and counts as a click on the row, yet the map may be
    // displayed, and so reported, only once.
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains("z.mps"), qPrintable(answerer.messages[0]));
    QVERIFY2(answerer.messages[0].contains(reason), qPrintable(answerer.messages[0]));
    QCOMPARE(LabelText(*form1, "Label11"), QString("z.mps"));
    QCOMPARE(LabelText(*form1, "Label12"), SizeCaption(removed ? MapBytes(alpha) : content));
    QCOMPARE(LabelText(*form1, "Label8"), nameShown);
    QCOMPARE(LabelText(*form1, "Label9"), QString("Snow"));
    QCOMPARE(LabelText(*form1, "Label10"), QString("96x96 (Large)"));
    // The options are set last: z.mps would check Option2, but Option1 is still checked from
    // a.mpr.
    QVERIFY(Child<QRadioButton>(*form1, "Option1")->isChecked());
    QVERIFY(form1->isVisible());
}

void Form1BrowseTest::changingFolder_listsItWithNothingSelectedAndKeepsTheLabels()
{
    WriteMap("a.mpr", {"Alpha"});
    QVERIFY(QDir().mkpath("maps/deeper"));
    WriteMap("maps/c.mpr", {"Gamma"});
    WriteMap("maps/d.mps", {"Delta"});
    // The temporary folder may be reached through a symbolic link, while the current path is
    // reported resolved, so the comparison needs the canonical form.
    const QString top = QFileInfo(folder_->Path()).canonicalFilePath();
    const auto form1 = ShowMainWindow();
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");
    auto* drive1 = Child<QComboBox>(*form1, "Drive1");
    QVERIFY(drive1->count() > 0);
    QVERIFY(drive1->currentIndex() >= 0);

    // The current folder is the last of the path from the root down, and
    // holds its subfolders.
    QTreeWidgetItem* current = dir1->currentItem();
    QCOMPARE(current->text(0), QFileInfo(top).fileName());
    QCOMPARE(current->childCount(), 1);
    QTreeWidgetItem* maps = current->child(0);
    QCOMPARE(maps->text(0), QString("maps"));
    const QRect mapsRow = dir1->visualItemRect(maps);
    // A real double click: press, release, then the second press as a double click.
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, mapsRow.center());
    QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, mapsRow.center());

    // The folder change is a change of the process's working directory, which relative file names
    // follow.
    QCOMPARE(QDir::currentPath(), top + "/maps");
    QCOMPARE(form1->FileCount(), 2);
    QCOMPARE(form1->FileEntry(0), std::string("c.mpr"));
    QCOMPARE(form1->SelectedMapName(), std::string());
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
    // The current item is fetched anew each time, because entering a folder may rebuild the tree
    // and leave the earlier item pointers dangling.
    QCOMPARE(dir1->currentItem()->text(0), QString("maps"));
    QCOMPARE(dir1->currentItem()->childCount(), 1);
    QCOMPARE(dir1->currentItem()->child(0)->text(0), QString("deeper"));

    form1->SelectFileIndex(1);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Delta"));

    // Enter on the parent goes back up.
    dir1->setFocus();
    // The parent of the current item is the folder above it, since the tree nests the whole path
    // from the root down.
    dir1->setCurrentItem(dir1->currentItem()->parent());
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(QDir::currentPath(), top);
    // Only a.mpr counts; the subfolder beside it is not listed as a file.
    QCOMPARE(form1->FileCount(), 1);
}

void Form1BrowseTest::fileNameNotUtf8_opensAndRenamesByItsBytes()
{
    // The byte 0xE9 followed by a dot is not valid UTF-8, so a trip through QString would lose it.
    // The list entry and the rename must work on the original bytes.
    const std::string latin1Name = "caf\xE9.mpr";
    {
        // The stream takes the name as bytes. The inner scope closes it, so the content is on disk
        // before the window reads the map.
        std::ofstream file(latin1Name, std::ios::binary);
        const QByteArray bytes = MapBytes({"Latin"});
        file.write(bytes.constData(), bytes.size());
    }
    const auto form1 = ShowMainWindow();

    QCOMPARE(form1->FileEntry(0), latin1Name);
    QCOMPARE(LabelText(*form1, "Label8"), QString("Latin"));
    // Only the part before the odd byte is compared, which leaves open how that byte is displayed.
    QVERIFY(LabelText(*form1, "Label11").startsWith("caf"));

    MessageAnswerer answerer;
    Child<QRadioButton>(*form1, "Option2")->click();
    // Checked before the new name, so that a failed rename is reported with its message.
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(form1->FileEntry(0), std::string("caf\xE9.mps"));
    QVERIFY(std::filesystem::exists("caf\xE9.mps"));
}

// Measures each caption in its control's own font against the width left for text, and collects
// those that do not fit, so that one run reports them all. A map is shown first, so the value
// labels are measured with text in them.
void Form1BrowseTest::captions_fitTheirControls()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    QStringList tooWide;
    const auto check = [&](const QWidget& control, const QString& text, int usableWidth) {
        // An ampersand marks the access key and takes no room of its own. A caption exactly as
        // wide as the space still fits.
        const int needed = control.fontMetrics().horizontalAdvance(QString(text).remove('&'));
        if (needed > usableWidth)
            tooWide << QStringLiteral("%1: %2 > %3").arg(control.objectName()).arg(needed).arg(usableWidth);
    };

    // findChildren searches the whole object tree, so controls in windows that are children of
    // this one are measured too.
    for (const QLabel* label : form1->findChildren<QLabel*>())
        check(*label, label->text(), label->contentsRect().width());
    for (const QPushButton* button : form1->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        // The style works out the text area from the option, which needs the button's rectangle
        // and state; frame and margins are then left out of the usable width.
        option.initFrom(button);
        check(*button, button->text(),
              button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
    }
    for (const QRadioButton* button : form1->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        check(*button, button->text(),
              button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width());
    }
    // One average character is kept free at either end of the title: a frame 100 wide with an
    // average of 6 leaves 88.
    for (const QGroupBox* frame : form1->findChildren<QGroupBox*>())
        check(*frame, frame->title(), frame->width() - 2 * frame->fontMetrics().averageCharWidth());
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join("; ")));
}

// Hidden controls (the results list in the folder view) are skipped, and the
// two options are one stop, at the selected one, as option groups go.
void Form1BrowseTest::tabKey_followsTheFocusOrder()
{
    WriteMap("a.mpr");
    const auto form1 = ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    QStringList order;
    // The name is noted before each Tab, so five steps record five stops and the last Tab has to
    // wrap round to the first. The map is a .mpr, which is why Option1 stands for the pair.
    for (int step = 0; step < 5; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"File1", "Option1", "Command1", "Dir1", "Drive1"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("File1"));
}

void Form1BrowseTest::exampleMaps_allShowAndCoverEveryTerrainAndSize()
{
    const QDir examples(QUELLMIR_EXAMPLE_MAPS);
    for (const QString& name : examples.entryList(QDir::Files))
        QVERIFY(QFile::copy(examples.filePath(name), name));
    // Created before the window, because the first map is already displayed while the window
    // starts.
    MessageAnswerer answerer;
    const auto form1 = ShowMainWindow();
    // Guards the loop below, which would check nothing on an empty list.
    QVERIFY(form1->FileCount() >= 8);

    QSet<QString> terrains;
    QSet<QString> sizeClasses;
    bool disabledSeen = false;
    for (int index = 0; index < form1->FileCount(); ++index) {
        form1->SelectFileIndex(index);
        terrains << LabelText(*form1, "Label9");
        // Takes the last word of the caption: "64x126 (Medium)" gives "(Medium)".
        sizeClasses << LabelText(*form1, "Label10").section(' ', -1);
        disabledSeen = disabledSeen || Child<QRadioButton>(*form1, "Option2")->isChecked();
    }
    QCOMPARE(answerer.messages, QStringList());
    QCOMPARE(terrains, (QSet<QString>{"Temperate", "Snow", "Interior"}));
    QCOMPARE(sizeClasses, (QSet<QString>{"(Small)", "(Medium)", "(Large)", "(Huge)", "(Unknown)"}));
    QVERIFY(disabledSeen);
}
