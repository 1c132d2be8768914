// SPDX-License-Identifier: MIT
// Undo and redo of the status changes, and the bulk changes' progress.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#ifndef _WIN32
#include "support/killed_child.h"
#endif
#include "main/busy_work.h"
#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "widgets.h"

namespace {

// Changes the status of maps in a scratch folder through the main window's own controls, then
// checks that disk, list and Edit menu captions agree after the change, its undo and its redo. A
// status is part of the file name, .mpr for enabled and .mps for disabled, so a change is a set of
// renames and an undo is the same set backwards. The scratch folder is the process's current
// directory and file names are relative to it, so maps are written before the window opens and
// loads them.
QAction& Action(const Form1& form1, const char* name)
{
    return *Child<QAction>(form1, name);
}

// The entry's caption and whether it can be chosen, as the Edit menu shows it.
QString Caption(const Form1& form1, const char* name)
{
    const QAction& action = Action(form1, name);
    // Folding the enabled state into the text lets one comparison check both, and a failure prints
    // both.
    return action.isEnabled() ? action.text() : action.text() + " (disabled)";
}

}  // namespace

class Form1UndoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedo_reverseExactlyTheRenamesMade_data();
    void undoAndRedo_reverseExactlyTheRenamesMade();
    void undo_isRefusedWholeWhenANameWasTakenMeanwhile();
    void undo_inTheResultsViewRenamesTheResultEntries();
    void changingFolder_clearsTheHistory();
    void killedChange_isTakenBackToldAndCanBeUndone();
    void longBulkChange_showsItselfAndCancelKeepsWhatWasDone();

private:
    // Held by pointer because the test object outlives the single tests: init and cleanup swap the
    // folder for each test function and data row.
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1UndoTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

void Form1UndoTest::cleanup()
{
    folder_.reset();
    // The delay is a static setting that would carry over into the next test. It is put back here,
    // not at the end of the test that changes it, because a failed check returns early and cleanup
    // still runs.
    BusyWork::SetDialogDelay(std::chrono::milliseconds(400));
}

void Form1UndoTest::undoAndRedo_reverseExactlyTheRenamesMade_data()
{
    QTest::addColumn<QString>("command");  // an option or a menu entry
    QTest::addColumn<QStringList>("afterChange");
    QTest::addColumn<QString>("undoCaption");
    QTest::addColumn<QString>("redoCaption");
    const QStringList before{"alpha.mpr", "beta.mps", "g&m.mpr"};
    // Option2 acts on the selected entry, alpha.mpr, and the caption keeps the name from before
    // the change.
    QTest::newRow("one map") << "Option2" << QStringList{"alpha.mps", "beta.mps", "g&m.mpr"}
                             << "&Undo Disable \"alpha.mpr\"" << "&Redo Disable \"alpha.mpr\"";
    // Only beta.mps changes here. The other two are enabled already, so the undo has one rename to
    // take back.
    QTest::newRow("Enable All") << "FE_Menu" << QStringList{"alpha.mpr", "beta.mpr", "g&m.mpr"}
                                << "&Undo Enable All" << "&Redo Enable All";
    // beta.mps is disabled beforehand, so the undo must leave it alone. Enabling all three maps
    // would be a wrong undo.
    QTest::newRow("Disable All") << "FD_Menu" << QStringList{"alpha.mps", "beta.mps", "g&m.mps"}
                                 << "&Undo Disable All" << "&Redo Disable All";
}

void Form1UndoTest::undoAndRedo_reverseExactlyTheRenamesMade()
{
    QFETCH(QString, command);
    QFETCH(QStringList, afterChange);
    QFETCH(QString, undoCaption);
    QFETCH(QString, redoCaption);
    for (const char* name : {"alpha.mpr", "beta.mps", "g&m.mpr"})
        WriteMap(name);
    // Read from the disk, so it has the same order as the later readings it is compared with.
    const QStringList before = FilesOnDisk();
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo (disabled)"));
    QCOMPARE(Caption(*form1, "ER_Menu"), QString("&Redo (disabled)"));

    // The prefix tells a radio button, which is clicked, from a menu entry, which is triggered.
    if (command.startsWith("Option"))
        Child<QRadioButton>(*form1, qPrintable(command))->click();
    else
        Action(*form1, qPrintable(command)).trigger();
    QCOMPARE(FilesOnDisk(), afterChange);
    QCOMPARE(Caption(*form1, "EU_Menu"), undoCaption);

    // Sent as a key to the window, so the shortcut is tested too, not just the menu action.
    QTest::keyClick(form1.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FilesOnDisk(), before);
    QCOMPARE(Entries(FileList(*form1)), before);
    // In the "one map" row the selected entry was alpha.mps a moment ago, so the selection has to
    // survive the entry's renaming.
    QCOMPARE(SelectedName(FileList(*form1)), std::string("alpha.mpr"));
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo (disabled)"));
    QCOMPARE(Caption(*form1, "ER_Menu"), redoCaption);

    QTest::keyClick(form1.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FilesOnDisk(), afterChange);
    QCOMPARE(Entries(FileList(*form1)), afterChange);
    QCOMPARE(Caption(*form1, "EU_Menu"), undoCaption);
    QCOMPARE(Caption(*form1, "ER_Menu"), QString("&Redo (disabled)"));
    // No texts means that no step on the way put up a message.
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1UndoTest::undo_isRefusedWholeWhenANameWasTakenMeanwhile()
{
    for (const char* name : {"alpha.mpr", "beta.mpr"})
        WriteMap(name);
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    // Leaves alpha.mps and beta.mps, so the undo needs both .mpr names to be free.
    Action(*form1, "FD_Menu").trigger();
    // Another program puts a map under a name the undo needs.
    WriteMap("beta.mpr", {"Another"});
    const QStringList taken = FilesOnDisk();

    Action(*form1, "EU_Menu").trigger();
    // alpha.mpr is still free, so that rename could have gone through alone. The unchanged folder
    // shows that one blocked name holds back the whole step.
    QCOMPARE(FilesOnDisk(), taken);
    QCOMPARE(answerer.Texts(),
             QStringList{"Cannot undo Disable All. Cannot rename \"beta.mps\" to \"beta.mpr\": \"beta.mpr\" already "
                         "exists. Nothing was renamed."});
    // Once the name is free again, the same undo goes through.
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo Disable All"));
    QVERIFY(QFile::remove("beta.mpr"));
    Action(*form1, "EU_Menu").trigger();
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mpr", "beta.mpr"}));
}

void Form1UndoTest::undo_inTheResultsViewRenamesTheResultEntries()
{
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("beta.mpr", {"Beta"});
    WriteMap("gamma.mpr", {"Gamma"});
    const auto form1 = ShowMainWindow();
    // Two a's in the name: Alpha and Gamma.
    QVERIFY(ShowSearchResults(*form1, "*a*a*"));
    ModalAnswerer answerer;
    PickList& list1 = ResultsList(*form1);
    // The second entry is picked, so a change that simply took the first one would show up.
    QVERIFY(Pick(list1, "gamma.mpr"));
    Child<QRadioButton>(*form1, "Option2")->click();
    QCOMPARE(Entries(list1), (QStringList{"alpha.mpr", "gamma.mps"}));

    Action(*form1, "EU_Menu").trigger();
    // beta.mpr is on disk but not among the results, which is why the two lists differ.
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mpr", "beta.mpr", "gamma.mpr"}));
    QCOMPARE(Entries(list1), (QStringList{"alpha.mpr", "gamma.mpr"}));
    QCOMPARE(SelectedName(list1), std::string("gamma.mpr"));
    QCOMPARE(LabelText(*form1, "Label11"), QString("gamma.mpr"));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1UndoTest::changingFolder_clearsTheHistory()
{
    WriteMap("alpha.mpr");
    // Made before the window opens, so that the folder list finds it while loading.
    QVERIFY(QDir().mkdir("other"));
    const auto form1 = ShowMainWindow();
    Action(*form1, "FD_Menu").trigger();
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo Disable All"));
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");
    QTreeWidgetItem* current = dir1->currentItem();
    // Guards the child(0) below, which would be null without a subfolder.
    QCOMPARE(current->childCount(), 1);
    dir1->setCurrentItem(current->child(0));
    QTest::keyClick(dir1, Qt::Key_Return);
    QCOMPARE(QDir::current().dirName(), QString("other"));
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo (disabled)"));
}

// A Disable All killed after two of its three renames: the next change takes
// them back first, says so, and the take-back is a step of its own.
void Form1UndoTest::killedChange_isTakenBackToldAndCanBeUndone()
{
#ifdef _WIN32
    // The header with RunInChild is left out on Windows under the same condition, so the body has
    // to be compiled out as well, not just skipped.
    QSKIP("the run is killed in a forked child, and Windows has no fork");
#else
    for (const char* name : {"alpha.mpr", "beta.mpr", "gamma.mpr"})
        WriteMap(name);
    // The kill ends a whole process, so the change runs in a child and the test lives on to look
    // at what it left behind.
    const auto killed = test_support::RunInChild(
        [](test_support::ChildSteps& steps) {
            maps::SetAllStatusRenames(maps::OpenFolder::Current("."), {"alpha.mpr", "beta.mpr", "gamma.mpr"},
                                      maps::MapStatus::Disabled, [&](std::size_t, std::size_t) {
                                          // Reached after a rename is done: the kill at the second
                                          // step leaves alpha and beta renamed and gamma
                                          // untouched.
                                          steps.Step();
                                          return true;
                                      });
        },
        2);
    QCOMPARE(killed, test_support::ChildEnd::Killed);
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mps", "beta.mps", "gamma.mpr"}));
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;

    Action(*form1, "FE_Menu").trigger();
    QCOMPARE(answerer.Texts(),
             QStringList{"A change of this folder was killed midway, and it was taken back: 2 renames undone."});
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mpr", "beta.mpr", "gamma.mpr"}));
    QCOMPARE(Entries(FileList(*form1)), FilesOnDisk());
    // The take-back already enabled all three maps, so Enable All had nothing left to rename and
    // the newest step is the take-back.
    QCOMPARE(Caption(*form1, "EU_Menu"), QString("&Undo Take-Back of an Interrupted Change"));

    // The killed run's renames, made again as it meant them.
    Action(*form1, "EU_Menu").trigger();
    QCOMPARE(FilesOnDisk(), (QStringList{"alpha.mps", "beta.mps", "gamma.mpr"}));
    QCOMPARE(Entries(FileList(*form1)), FilesOnDisk());
    // Still the one message from before: undoing the take-back adds none.
    QCOMPARE(answerer.Texts().size(), 1);
#endif
}

// Cancel stops between two renames, and the undo then covers exactly the
// renames made.
void Form1UndoTest::longBulkChange_showsItselfAndCancelKeepsWhatWasDone()
{
    // Enough that the renames outlast the click on a fast disk.
    constexpr int kMaps = 20000;
    // The padding to five digits, m00000.mpr to m19999.mpr, makes the order by name the order by
    // number.
    for (int i = 0; i < kMaps; ++i)
        WriteMap(QString("m%1.mpr").arg(i, 5, 10, QChar('0')).toStdString());
    const QStringList before = FilesOnDisk();
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    // With no delay the dialog comes up at once, and the watcher gets the longest time to find it.
    BusyWork::SetDialogDelay(std::chrono::milliseconds(0));
    bool busyCursor = false;
    // Stays -1 until Cancel is clicked, which also keeps later ticks from clicking again.
    int valueAtCancel = -1;
    QTimer watcher;
    // Runs while the trigger below is still at work, from the events handled during the renames.
    // It captures locals by reference, and the watcher is declared after them so that it goes
    // first.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = QApplication::activeModalWidget() ? qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())
                                                         : nullptr;
        // Waits for some progress, so that Cancel comes in the middle of the work and not before
        // it.
        if (!dialog || dialog->objectName() != "Busy" || dialog->value() < 10 || valueAtCancel >= 0)
            return;
        busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        valueAtCancel = dialog->value();
        // Clicked as a user does: the window discards other input while it
        // waits for the renames, but not the dialog's.
        auto* cancel = dialog->findChild<QPushButton*>();
        // A failure here leaves only the lambda. The test goes on, but is marked as failed.
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start(1);

    Action(*form1, "FD_Menu").trigger();
    watcher.stop();
    QVERIFY(busyCursor);
    // Still -1 if the watcher never found the dialog far enough along.
    QVERIFY(valueAtCancel >= 10);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const QStringList partly = FilesOnDisk();
    const auto disabled = std::count_if(partly.begin(), partly.end(), [](const QString& n) { return n.endsWith("mps"); });
    // Zero would mean that nothing was done before Cancel, and kMaps that Cancel came too late.
    // Either way the test would prove nothing about a partial change.
    QVERIFY2(disabled > 0 && disabled < kMaps, qPrintable(QString::number(disabled)));
    QCOMPARE(Entries(FileList(*form1)), partly);

    // The watcher is stopped by now, so nothing cancels the undo if it shows a dialog of its own.
    Action(*form1, "EU_Menu").trigger();
    QCOMPARE(FilesOnDisk(), before);
    QCOMPARE(answerer.Texts(), QStringList());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QUELLMIR_TEST_MAIN(Form1UndoTest)
#include "form1_undo_test.moc"
