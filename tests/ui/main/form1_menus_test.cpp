// SPDX-License-Identifier: MIT
// The menus, by their access keys and by what they start, and the names the
// value labels give a screen reader.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "search/form3.h"
#include "test_main.h"
#include "widgets.h"

// Drives the main window by access keys, shortcuts and menu actions over maps written to a scratch
// folder, then checks the files on disk, the lists, the labels and the dialogs that came up. A
// test writes its maps before it shows the window, which reads them from the folder. Where a modal
// dialog is expected, a ModalAnswerer stands ready before the keys are sent. QtTest calls init()
// and cleanup() around each test and each data row, so no files carry over from one to the next.
class Form1MenusTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuAccessKeys_runTheirEntries();
    void searchMenu_searchesTheFileListAndShowsTheResults();
    void firstMatchSearch_leavesTheResultsViewShowingEmpty();
    void valueLabels_carryTheMeaningOfTheCaptionBesideThem();
    void ctrlF_opensTheSearchAndTheMenuShowsIt();
    void helpMenu_comesLastAndTellsVersionLicenceAndWhereToReport();
    // Last: it runs and ends the application's own event loop.
    void exitProgram_endsTheProgram_data();
    void exitProgram_endsTheProgram();

private:
    // Runs "&Search for a map" with this pattern and display choice.
    void SearchFromTheMenu(Form1& form1, const QString& pattern, bool allMatches);

    // Null between tests. The window is a local of the test, so it is gone before cleanup() frees
    // the folder.
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1MenusTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    // A failure here makes QtTest skip the test that would have followed.
    QVERIFY(folder_->IsValid());
}

void Form1MenusTest::cleanup()
{
    folder_.reset();
}

void Form1MenusTest::SearchFromTheMenu(Form1& form1, const QString& pattern, bool allMatches)
{
    // The leading :: is needed: without it the member would hide the helper of the same name. A
    // failed check below returns from this method alone; the calling test goes on, marked as
    // failed.
    const SearchRun run = ::SearchFromTheMenu(form1, pattern, allMatches);
    QVERIFY(run.searched);
    QVERIFY(run.nameBoxFocused);
    QCOMPARE(run.messages, QStringList());
}

void Form1MenusTest::menuAccessKeys_runTheirEntries()
{
    // One enabled map (.mpr) and one disabled (.mps), so disabling all has alpha to rename, and
    // enabling all then has both.
    WriteMap("alpha.mpr");
    WriteMap("beta.mps");
    const auto form1 = ShowMainWindow();

    PickFromMenu(*form1, Qt::Key_F, "F_Menu", Qt::Key_D);
    QTRY_COMPARE(FilesOnDisk(), QStringList({"alpha.mps", "beta.mps"}));

    PickFromMenu(*form1, Qt::Key_F, "F_Menu", Qt::Key_E);
    QTRY_COMPARE(FilesOnDisk(), QStringList({"alpha.mpr", "beta.mpr"}));

    // The search window is modal: note that it came up, then close it.
    bool searchShown = false;
    ModalAnswerer answerer;
    answerer.SetWindowHandler([&](QWidget& modal) {
        // The cast gives null for a window of another type, so a different dialog leaves the flag
        // false.
        searchShown = qobject_cast<Form3*>(&modal) != nullptr;
        modal.close();
    });
    PickFromMenu(*form1, Qt::Key_S, "S_Menu", Qt::Key_S);
    QTRY_VERIFY(searchShown);

    // Without this the handler would go on closing each modal window, a search window included.
    answerer.SetWindowHandler({});
    QVERIFY(ShowSearchResults(*form1));
    PickFromMenu(*form1, Qt::Key_S, "S_Menu", Qt::Key_C);
    QTRY_VERIFY(!InResultsView(*form1));
}

void Form1MenusTest::searchMenu_searchesTheFileListAndShowsTheResults()
{
    // Four maps but three matches below: c.mpr, written with "DESERT", is not among the results,
    // while the "INTERIOR" map is.
    WriteMap("a.mpr", {"Alpha"});
    WriteMap("b.mps", {"Beta", "SNOW"});
    WriteMap("c.mpr", {"Gamma", "DESERT"});
    WriteMap("d.mpr", {"Delta", "INTERIOR", "96", "96"});
    const auto form1 = ShowMainWindow();

    SearchFromTheMenu(*form1, "*", true);

    QVERIFY(InResultsView(*form1));
    for (const char* name : {"File1", "Dir1", "Drive1"})
        QVERIFY2(!Child<QWidget>(*form1, name)->isVisible(), name);
    QCOMPARE(LabelText(*form1, "Label7"), QString("3 matches found"));
    QCOMPARE(Names(ResultsList(*form1)), (std::vector<std::string>{"a.mpr", "b.mps", "d.mpr"}));
    QCOMPARE(SelectedName(ResultsList(*form1)), std::string("a.mpr"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Alpha"));
    // The results view swaps the commands: the one that leaves it is on, the two bulk renames are
    // off.
    QVERIFY(Child<QAction>(*form1, "FA_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FE_Menu")->isEnabled());
    QVERIFY(!Child<QAction>(*form1, "FD_Menu")->isEnabled());

    // One match: picked in the file list; the view stays, with the one
    // entry in the results list unseen.
    SearchFromTheMenu(*form1, "b*", true);
    QCOMPARE(SelectedName(FileList(*form1)), std::string("b.mps"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));
    QCOMPARE(Names(ResultsList(*form1)), std::vector<std::string>{"b.mps"});
}

void Form1MenusTest::firstMatchSearch_leavesTheResultsViewShowingEmpty()
{
    WriteMap("a.mpr", {"Alpha"});
    WriteMap("b.mps", {"Beta"});
    WriteMap("c.mpr", {"Caverns"});
    const auto form1 = ShowMainWindow();
    SearchFromTheMenu(*form1, "*", true);
    QVERIFY(InResultsView(*form1));

    // "cav*" fits no file name here, just the title "Caverns", so a hit shows that titles are
    // searched, whatever their case.
    SearchFromTheMenu(*form1, "cav*", false);

    QVERIFY(InResultsView(*form1));
    // The three entries of the earlier search must be gone, though the view itself stays.
    QCOMPARE(ResultsList(*form1).count(), 0);
    QCOMPARE(SelectedName(FileList(*form1)), std::string("c.mpr"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Caverns"));
    // Must stay enabled, as it is the way out of the now empty view.
    QVERIFY(Child<QAction>(*form1, "FA_Menu")->isEnabled());
}

// Each value is read out as the caption on its row and the value.
void Form1MenusTest::valueLabels_carryTheMeaningOfTheCaptionBesideThem()
{
    WriteMap("alpha.mpr", {"Alpha", "SNOW"});
    const auto form1 = ShowMainWindow();
    QCOMPARE(Child<QLabel>(*form1, "Label9")->accessibleName(), QString("Terrain: Snow"));
    QWidget* frame1 = Child<QWidget>(*form1, "Frame1");
    int valuesSeen = 0;
    for (const QLabel* value : frame1->findChildren<QLabel*>()) {
        // Values are told from captions by their right alignment alone.
        if (!(value->alignment() & Qt::AlignRight))
            continue;
        ++valuesSeen;
        const QLabel* caption = nullptr;
        // The caption is the label at the same height and further left; if a row had several, the
        // last one found would count.
        for (const QLabel* other : frame1->findChildren<QLabel*>())
            if (other != value && other->y() == value->y() && other->x() < value->x())
                caption = other;
        // Stops the test before a null caption is dereferenced below.
        QVERIFY2(caption, qPrintable(value->objectName()));
        QVERIFY(!value->text().isEmpty());
        // For example, "Terrain:" and "Snow" must give "Terrain: Snow".
        QCOMPARE(value->accessibleName(), caption->text() + ' ' + value->text());
    }
    // Keeps the loop from passing without having checked anything, as it would if the alignment
    // changed.
    QCOMPARE(valuesSeen, 5);
}

void Form1MenusTest::ctrlF_opensTheSearchAndTheMenuShowsIt()
{
    const auto form1 = ShowMainWindow();
    QCOMPARE(Child<QAction>(*form1, "SF_Menu")->shortcut(), QKeySequence("Ctrl+F"));
    QCOMPARE(Child<QAction>(*form1, "FX_Menu")->shortcut(), QKeySequence("Ctrl+Q"));
    bool searchShown = false;
    ModalAnswerer answerer;
    answerer.SetWindowHandler([&](QWidget& modal) {
        searchShown = qobject_cast<Form3*>(&modal) != nullptr;
        modal.close();
    });
    TypeInMainWindow(*form1, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(searchShown);
}

void Form1MenusTest::helpMenu_comesLastAndTellsVersionLicenceAndWhereToReport()
{
    const auto form1 = ShowMainWindow();
    QStringList menus;
    // Each entry of the menu bar must own a menu, since its pointer is used unchecked.
    for (const QAction* entry : form1->menuBar()->actions())
        menus << entry->menu()->objectName();
    QCOMPARE(menus, (QStringList{"F_Menu", "S_Menu", "E_Menu", "T_Menu", "H_Menu"}));

    ModalAnswerer answerer;
    PickFromMenu(*form1, Qt::Key_H, "H_Menu", Qt::Key_A);
    QTRY_COMPARE(answerer.boxes.size(), 1);
    const SeenBox& about = answerer.boxes.front();
    QCOMPARE(about.title, QString("About Quellmir"));
    // Compared with the version the application reports, so a new version needs no change here.
    QCOMPARE(about.text, "Quellmir " + QCoreApplication::applicationVersion());
    QVERIFY2(about.informativeText.contains("MIT licence"), qPrintable(about.informativeText));
    QVERIFY2(about.informativeText.contains("quellmir@example.org"), qPrintable(about.informativeText));
}

void Form1MenusTest::exitProgram_endsTheProgram_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("File > Exit Program") << false;
    QTest::newRow("Ctrl+Q") << true;
}

void Form1MenusTest::exitProgram_endsTheProgram()
{
    QFETCH(bool, byShortcut);
    const auto form1 = ShowMainWindow();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Ends a loop that nothing else ended after five seconds, with a code the final check tells
    // from a normal exit.
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(5000);
    // Queued, so that it runs once exec() has started: a request to quit made before that has no
    // effect.
    QTimer::singleShot(0, form1.get(), [&] {
        if (byShortcut)
            TypeInMainWindow(*form1, Qt::Key_Q, Qt::ControlModifier);
        else
            Child<QAction>(*form1, "FX_Menu")->trigger();
    });

    // 0 means the command ended the loop, 2 that the timer had to.
    QCOMPARE(QApplication::exec(), 0);
}

QUELLMIR_TEST_MAIN(Form1MenusTest)
#include "form1_menus_test.moc"
