// SPDX-License-Identifier: MIT
// Import in the main window: the File menu's entry, drops from a file
// manager, the summary and its choice for conflicts, the refresh.

#include <QtTest>

#include <QRegularExpression>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

#include "main/busy_work.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "widgets.h"

namespace {

// Imports map files into the current folder by drops, menu entries and file dialogs, and checks
// the summary box, the file list and the files on disk. The tests lay out their sources under
// downloads, inside the scratch folder that serves as the maps folder, and then open the window. A
// ModalAnswerer is created before each import that is meant to run, because it must deal with the
// dialogs and boxes that come up on the way. The tests wait for the expected number of boxes
// before they read any result.
ModalAnswerer::Answer ClickButtonTitled(const QString& text)
{
    // The title is captured by value, since the answer is called long after this function has
    // returned.
    return [text](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == text)
                return button->click();
        // Without a button of that title the box is still closed, so the test goes on to fail at
        // its own checks instead of waiting on an open box.
        box.reject();
    };
}

}  // namespace

class Form1ImportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenu_hasImportAboveTheExistingSeparator();
    void drop_importsAndSelectsTheFirstNewMap();
    void summary_offersToKeepBothForConflicts();
    void menuEntry_importsTheFilesChosen();
    void resultsView_takesNoImport();
    void folderEntry_importsTheFolderChosenAndTheDialogsStayOutOfTheMapsFolder();
    void drop_passesOverAStrayFileAndListsConflictsAndRefusalsFirst();
    void summary_groupsItsCountsAsTheFileSizeDoes();
    void cancel_saysThatNothingChanged();

private:
    // Replaced for each test, so the file lists compared below hold only what that test wrote or
    // imported.
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1ImportTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
    // Sources sit in a subfolder of the maps folder. FilesOnDisk() is expected to name only the
    // maps folder's own files, so nothing in here appears in its lists until it is imported.
    QVERIFY(QDir().mkdir("downloads"));
}

void Form1ImportTest::cleanup()
{
    folder_.reset();
}

void Form1ImportTest::fileMenu_hasImportAboveTheExistingSeparator()
{
    const auto form1 = ShowMainWindow();
    QStringList entries;
    // A separator adds only its object name and other entries add name and text, so one comparison
    // covers order, names, titles and access keys.
    for (const QAction* action : Child<QMenu>(*form1, "F_Menu")->actions())
        entries << action->objectName() + (action->isSeparator() ? QString() : ' ' + action->text());
    QCOMPARE(entries, QStringList({"FE_Menu &Enable All", "FD_Menu &Disable All", "Sep2", "FI_Menu &Import Maps...",
                                   "FO_Menu Import Maps from a F&older...", "Sep1", "FX_Menu E&xit Program"}));
    QCOMPARE(Child<QAction>(*form1, "FI_Menu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
}

void Form1ImportTest::drop_importsAndSelectsTheFirstNewMap()
{
    QVERIFY(QDir().mkpath("downloads/pack"));
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("downloads/pack/Zulu.MPR", {"Zulu"});
    WriteMap("downloads/pack/beta.mps", {"Beta"});
    // Same name and same content as the map already in the folder, which makes it "already here"
    // and not a conflict.
    WriteMap("downloads/alpha.mpr", {"Alpha"});
    WriteFile("downloads/pack/readme.txt", "read me");
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QVERIFY(Drop(*form1, {"downloads/pack", "downloads/alpha.mpr"}));
    // The import may finish after the drop has returned, so the test keeps events running until
    // the summary has come up.
    QTRY_COMPARE(answerer.boxes.size(), 1);

    // beta and Zulu are the two imported and alpha is the one already here. The text file is in
    // none of the four counts and is told only in the details.
    QCOMPARE(answerer.boxes[0].text, QString("2 imported, 1 already here, 0 in conflict, 0 refused."));
    const QString details = answerer.boxes[0].detailedText;
    QVERIFY2(details.contains("Imported: beta.mps (from "), qPrintable(details));
    QVERIFY2(details.contains("Already here: alpha.mpr"), qPrintable(details));
    QVERIFY2(details.contains("1 file that is no map (read-me files, pictures) passed over."), qPrintable(details));
    QCOMPARE(Names(FileList(*form1)), (std::vector<std::string>{"alpha.mpr", "beta.mps", "Zulu.mps"}));
    // The first new map by name is selected, so beta comes before Zulu, and the label below shows
    // that its attributes were loaded too.
    QCOMPARE(SelectedName(FileList(*form1)), std::string("beta.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
}

void Form1ImportTest::summary_offersToKeepBothForConflicts()
{
    WriteMap("x.mpr", {"Ours"});
    // Same file name as the map above but different content, which is what counts as a conflict.
    WriteMap("downloads/x.mpr", {"Theirs"});
    const auto form1 = ShowMainWindow();

    // The one answer given is for the first box. Keeping both runs the import again for the
    // conflict, which brings up a second summary.
    ModalAnswerer answerer({ClickButtonTitled("&Keep Both")});
    QVERIFY(Drop(*form1, {"downloads/x.mpr"}));
    QTRY_COMPARE(answerer.boxes.size(), 2);

    QCOMPARE(answerer.boxes[0].text, QString("0 imported, 0 already here, 1 in conflict, 0 refused."));
    QVERIFY(answerer.boxes[0].informativeText.contains("Keep Both"));
    QCOMPARE(answerer.boxes[1].text, QString("1 imported, 0 already here, 0 in conflict, 0 refused."));
    // The map already here keeps its name and the new one gets a number before its extension, so
    // x.mpr arrives as x-2.mpr.
    QCOMPARE(FilesOnDisk(), QStringList({"x-2.mpr", "x.mpr"}));
    QCOMPARE(SelectedName(FileList(*form1)), std::string("x-2.mpr"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Theirs"));
}

void Form1ImportTest::menuEntry_importsTheFilesChosen()
{
    WriteMap("downloads/one.mpr", {"One"});
    WriteMap("downloads/two.mps", {"Two"});
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    // The handler is called again and again while the dialog is open, so this flag makes it fill
    // in the names just once.
    bool chosen = false;
    answerer.SetWindowHandler([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog || chosen || dialog->objectName() != "ImportDialog")
            return;
        chosen = true;
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        // Full names: the dialog reads a new folder in its own time.
        const QDir downloads(QDir::current().absoluteFilePath("downloads"));
        // Typed, as a user does: selectFile leaves a focused name box as it is.
        auto* names = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(names);
        // The name box takes several files when each is in quotes with a space between them, as in
        // "one.mpr" "two.mps".
        names->setText('"' + downloads.absoluteFilePath("one.mpr") + "\" \"" + downloads.absoluteFilePath("two.mps") +
                       '"');
        // Queued, so the dialog closes from its own event loop after this handler has returned,
        // not while it is still being called.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    Child<QAction>(*form1, "FI_Menu")->trigger();
    // Checked without waiting, because the dialog runs and closes before trigger() returns. Only
    // the summary may come later.
    QVERIFY(chosen);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("2 imported, 0 already here, 0 in conflict, 0 refused."));
    QCOMPARE(FilesOnDisk(), QStringList({"one.mpr", "two.mps"}));
}

void Form1ImportTest::resultsView_takesNoImport()
{
    WriteMap("alpha.mpr");
    WriteMap("beta.mpr");
    WriteMap("downloads/new.mpr");
    const auto form1 = ShowMainWindow();
    QVERIFY(ShowSearchResults(*form1));
    QVERIFY(!Child<QAction>(*form1, "FI_Menu")->isEnabled());
    // The drop itself must be turned down while search results are shown, so there is no summary
    // to wait for and the folder can be compared at once.
    QVERIFY(!Drop(*form1, {"downloads/new.mpr"}));
    QCOMPARE(FilesOnDisk(), QStringList({"alpha.mpr", "beta.mpr"}));
    QVERIFY(!Child<QAction>(*form1, "FO_Menu")->isEnabled());
}

void Form1ImportTest::folderEntry_importsTheFolderChosenAndTheDialogsStayOutOfTheMapsFolder()
{
    QVERIFY(QDir().mkpath("downloads/pack/inner"));
    WriteMap("downloads/pack/one.mpr", {"One"});
    WriteMap("downloads/pack/inner/two.mps", {"Two"});
    // Taken before any dialog opens, to compare with the folders that the dialogs start in.
    const QString mapsFolder = QDir::currentPath();
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QStringList openedIn;
    bool dialogGoneAtSummary = false;
    // Runs when a box comes up and looks for file dialogs still owned by the window, to prove that
    // the chosen one was gone by then.
    answerer.SetBoxWatcher([&](const QMessageBox&) { dialogGoneAtSummary = form1->findChildren<QFileDialog*>().isEmpty(); });
    answerer.SetWindowHandler([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        // Allows one dialog per summary. With no boxes yet the first dialog is handled and makes
        // the count 1 against 0, so further polls are passed over. After the summary it is 1
        // against 1, and the second dialog is handled.
        if (!dialog || !dialog->isVisible() || openedIn.size() > answerer.boxes.size())
            return;
        // Read before anything is typed, so it is the folder the dialog opened in.
        openedIn << dialog->directory().absolutePath();
        // The second dialog, from the entry for files, is opened only to see where it starts, so
        // it is dismissed without importing.
        if (dialog->objectName() != "ImportFolderDialog") {
            dialog->reject();
            return;
        }
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QDir::current().absoluteFilePath("downloads/pack"));
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    Child<QAction>(*form1, "FO_Menu")->trigger();
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("2 imported, 0 already here, 0 in conflict, 0 refused."));
    // The map from the inner folder lands beside the other one: subfolders are searched but not
    // recreated.
    QCOMPARE(FilesOnDisk(), QStringList({"one.mpr", "two.mps"}));
    QVERIFY2(dialogGoneAtSummary, "the file dialog was still open while the import ran");

    // The next dialog opens where that import came from; neither opened in the maps folder.
    Child<QAction>(*form1, "FI_Menu")->trigger();
    QTRY_COMPARE(openedIn.size(), 2);
    QVERIFY2(!openedIn.contains(mapsFolder), qPrintable(openedIn.join(", ")));
    // The folder chosen was downloads/pack, and the next dialog starts in the folder that holds
    // it.
    QCOMPARE(openedIn[1], QDir::current().absoluteFilePath("downloads"));
}

void Form1ImportTest::drop_passesOverAStrayFileAndListsConflictsAndRefusalsFirst()
{
    QVERIFY(QDir().mkpath("downloads/pack"));
    WriteMap("x.mpr", {"Ours"});
    // One source for each outcome: a.mpr is new, x.mpr clashes with the map here, z.mpr has a
    // map's extension but not its content, and notes.txt is no map by name.
    WriteMap("downloads/pack/a.mpr", {"A"});
    WriteMap("downloads/pack/x.mpr", {"Theirs"});
    WriteFile("downloads/pack/z.mpr", "not a map at all");
    WriteFile("downloads/notes.txt", "read me");
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QVERIFY(Drop(*form1, {"downloads/pack", "downloads/notes.txt"}));
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("1 imported, 0 already here, 1 in conflict, 1 refused."));
    const QStringList lines = answerer.boxes[0].detailedText.split('\n');
    // Guards the indexed reads below, which would go out of range on a shorter text.
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n')));
    QVERIFY2(lines[0].startsWith("Conflict: x.mpr"), qPrintable(lines.join('\n')));
    QVERIFY2(lines[1].startsWith("Refused: "), qPrintable(lines.join('\n')));
    // a.mpr sorts before x.mpr and z.mpr, so finding it third shows that the lines are grouped by
    // outcome, with those that need attention on top.
    QVERIFY2(lines[2].startsWith("Imported: a.mpr"), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains("1 file that is no map (read-me files, pictures) passed over."), qPrintable(lines.join('\n')));
    // No x-2.mpr, since nobody chose to keep both, and no z.mpr, since a refused file is not
    // copied.
    QCOMPARE(FilesOnDisk(), QStringList({"a.mpr", "x.mpr"}));
}

void Form1ImportTest::summary_groupsItsCountsAsTheFileSizeDoes()
{
    QVERIFY(QDir().mkpath("downloads/many"));
    // Padded to four digits, m0000 to m1199, so that each file has its own name. All carry the
    // same map name, yet none may be counted as already here.
    for (int number = 0; number < 1200; ++number)
        WriteMap(QString("downloads/many/m%1.mpr").arg(number, 4, 10, QChar('0')).toStdString(), {"M"});
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QVERIFY(Drop(*form1, {"downloads/many"}));
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("1,200 imported, 0 already here, 0 in conflict, 0 refused."));
    QCOMPARE(FileList(*form1).count(), 1200);
}

void Form1ImportTest::cancel_saysThatNothingChanged()
{
    // Enough that the reading outlasts the click on a fast disk.
    constexpr int kMaps = 5000;
    QVERIFY(QDir().mkpath("downloads/many"));
    for (int number = 0; number < kMaps; ++number)
        WriteMap(QString("downloads/many/m%1.mpr").arg(number, 4, 10, QChar('0')).toStdString(), {"M"});
    // With no delay the progress dialog comes up at once, so there is something to cancel however
    // fast the reading is.
    BusyWork::SetDialogDelay(std::chrono::milliseconds(0));
    const auto form1 = ShowMainWindow();

    ModalAnswerer answerer;
    QString labelAtCancel;
    // The import keeps the test function busy inside the drop, so the click on the dialog has to
    // come from a timer that fires while events are processed.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        // A label already stored means the click was made, so later ticks do nothing.
        if (!dialog || dialog->objectName() != "Busy" || !labelAtCancel.isEmpty())
            return;
        // Read before the click, which may close the dialog.
        labelAtCancel = dialog->labelText();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watcher.start(1);
    QVERIFY(Drop(*form1, {"downloads/many"}));
    QTRY_COMPARE(answerer.boxes.size(), 1);
    watcher.stop();
    // The delay is set on the class and not on one window, so it would otherwise carry over to
    // whatever runs later in this process.
    BusyWork::SetDialogDelay(std::chrono::milliseconds(400));
    // The count read so far, in its plural form ("1 file read", "2 files read").
    QVERIFY2(QRegularExpression("^Importing maps\\.\\.\\. [0-9,]+ files? read$").match(labelAtCancel).hasMatch(),
             qPrintable(labelAtCancel));
    QCOMPARE(answerer.boxes[0].text, QString("The import was cancelled. Nothing was changed."));
    // Empty although thousands of sources exist under downloads: a cancelled import must not leave
    // even the maps it had already read.
    QCOMPARE(FilesOnDisk(), QStringList());
}

QUELLMIR_TEST_MAIN(Form1ImportTest)
#include "form1_import_test.moc"
