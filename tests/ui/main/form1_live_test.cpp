// SPDX-License-Identifier: MIT
// The live list: changes other programs make show without F5.

#include <QtTest>

#include <QAction>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QScrollBar>
#include <atomic>
#include <filesystem>
#include <thread>

#include "support/fuse_mount.h"
#include "main/folder_watch.h"
#include "main/pick_list.h"
#include "shared/folder_call.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "test_main.h"
#include "widgets.h"

namespace {

// Long enough for a loaded machine; a passing run waits far less.
constexpr int kSettles = 10000;

// Another process changes the folder, the current directory by default.
void InAnotherProcess(const QString& command, const QString& folder = ".")
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start("sh", {"-c", command});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitCode(), 0);
}

// A map written in place by another program.
QString RewriteCommand(const QString& fileName, const std::string& name)
{
    return QString("printf '%s' '%1' > '%2'").arg(QString::fromStdString(MapText({name})), fileName);
}

// A map written as careful programs do, in one go through a temporary name,
// so the list never meets it half written.
QString MapCommand(const QString& fileName, const std::string& name)
{
    return RewriteCommand(".tmp", name) + QString(" && mv .tmp '%1'").arg(fileName);
}

FolderWatch& Watch(const Form1& form1)
{
    return *Child<FolderWatch>(form1, "FolderWatch");
}

}  // namespace

class Form1LiveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void list_followsAnotherProgramsChanges_data();
    void list_followsAnotherProgramsChanges();
    void aBurstOfRenames_settlesToTheRightListInAFewRefreshes();
    void ownRenames_refreshTheListOnce();
    void noLiveRefresh_whileTheViewerOrTheResultsViewHoldTheEntries();
    void fuseMount_isCheckedForChangesMadeBehindIt();
    void aRefreshDueInsideAnotherCallsWait_runsAfterIt();
    void aRefresh_keepsTheSelectedMapInView();
    void aSteadyStreamOfChanges_showsBeforeItEnds();
    void noLiveRefresh_whileTheSearchWindowIsOpen();
    void aRefresh_keepsTheScrollPosition_data();
    void aRefresh_keepsTheScrollPosition();

private:
    std::unique_ptr<ScratchFolder> folder_;
};

void Form1LiveTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    QVERIFY(folder_->IsValid());
}

void Form1LiveTest::cleanup()
{
    folder_.reset();
}

void Form1LiveTest::list_followsAnotherProgramsChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shownName");
    // beta.mpr (Beta) is selected, and the list scrolled to its end.
    QTest::newRow("added") << MapCommand("alpha2.mpr", "Alpha Two")
                           << QStringList{"alpha.mpr", "alpha2.mpr", "beta.mpr", "gamma.mpr"} << "beta.mpr" << "Beta";
    QTest::newRow("removed") << "rm alpha.mpr" << QStringList{"beta.mpr", "gamma.mpr"} << "beta.mpr" << "Beta";
    QTest::newRow("renamed") << "mv alpha.mpr zeta.mpr" << QStringList{"beta.mpr", "gamma.mpr", "zeta.mpr"}
                             << "beta.mpr" << "Beta";
    QTest::newRow("selected map disabled elsewhere")
        << "mv beta.mpr beta.mps" << QStringList{"alpha.mpr", "beta.mps", "gamma.mpr"} << "beta.mps" << "Beta";
    // Its row moves with it: the selection follows the map, not the position.
    QTest::newRow("selected map disabled elsewhere as a map before it goes")
        << "rm alpha.mpr && mv beta.mpr beta.mps" << QStringList{"beta.mps", "gamma.mpr"} << "beta.mps" << "Beta";
    QTest::newRow("selected map rewritten in place")
        << RewriteCommand("beta.mpr", "Beta Two")
        << QStringList{"alpha.mpr", "beta.mpr", "gamma.mpr"} << "beta.mpr" << "Beta Two";
    // Today's F5: the same position, now the next map.
    QTest::newRow("selected map removed") << "rm beta.mpr" << QStringList{"alpha.mpr", "gamma.mpr"} << "gamma.mpr"
                                          << "Gamma";
}

void Form1LiveTest::list_followsAnotherProgramsChanges()
{
    QFETCH(QString, command);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    QFETCH(QString, shownName);
    WriteMap("alpha.mpr", {"Alpha"});
    WriteMap("beta.mpr", {"Beta"});
    WriteMap("gamma.mpr", {"Gamma"});
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    QVERIFY(Pick(FileList(*form1), "beta.mpr"));
    QCOMPARE(LabelText(*form1, "Label8"), QString("Beta"));

    InAnotherProcess(command);
    QTRY_COMPARE_WITH_TIMEOUT(Entries(FileList(*form1)), entries, kSettles);
    QTRY_COMPARE_WITH_TIMEOUT(LabelText(*form1, "Label8"), shownName, kSettles);
    QCOMPARE(QString::fromStdString(SelectedName(FileList(*form1))), selected);
    QCOMPARE(LabelText(*form1, "Label11"), selected);
    QCOMPARE(Child<QRadioButton>(*form1, "Option2")->isChecked(), selected.endsWith("mps"));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1LiveTest::aBurstOfRenames_settlesToTheRightListInAFewRefreshes()
{
    constexpr int kMaps = 2000;
    for (int i = 0; i < kMaps; ++i)
        WriteMap(QString("m%1.mpr").arg(i, 4, 10, QChar('0')).toStdString());
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    PickList& file1 = FileList(*form1);
    QVERIFY(Pick(file1, "m1500.mpr"));
    const int scroll = file1.verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    QSignalSpy refreshes(file1.model(), &QAbstractItemModel::modelReset);

    // Another program disables every map while the window goes on.
    std::atomic<bool> done = false;
    std::thread other([&done] {
        for (int i = 0; i < kMaps; ++i) {
            const std::string name = QString("m%1.mp").arg(i, 4, 10, QChar('0')).toStdString();
            std::filesystem::rename(name + "r", name + "s");
        }
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, kSettles);
    other.join();

    QTRY_COMPARE_WITH_TIMEOUT(Entries(file1), FilesOnDisk(), kSettles);
    QVERIFY(FilesOnDisk().filter(".mps").size() == kMaps);
    QVERIFY2(refreshes.count() <= 5, qPrintable(QString::number(refreshes.count())));
    QCOMPARE(SelectedName(file1), std::string("m1500.mps"));
    QCOMPARE(file1.verticalScrollBar()->value(), scroll);
    QCOMPARE(answerer.Texts(), QStringList());
}

// The rename shows at once; the change it makes to the folder is seen later
// and finds the list as it is.
void Form1LiveTest::ownRenames_refreshTheListOnce()
{
    WriteMap("alpha.mpr");
    WriteMap("beta.mpr");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    QSignalSpy refreshes(FileList(*form1).model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&Watch(*form1), &FolderWatch::changed);

    Child<QAction>(*form1, "FD_Menu")->trigger();
    QCOMPARE(refreshes.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(changes.count() > 0, kSettles);
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"alpha.mps", "beta.mps"}));
    QCOMPARE(answerer.Texts(), QStringList());
}

// The viewer and the results view hold the file list's entries: the list
// catches up when they close.
void Form1LiveTest::noLiveRefresh_whileTheViewerOrTheResultsViewHoldTheEntries()
{
    WriteMap("alpha.mpr");
    const auto form1 = ShowMainWindow();
    QSignalSpy changes(&Watch(*form1), &FolderWatch::changed);
    QStringList whileShown;
    ModalAnswerer answerer;
    answerer.SetWindowHandler([&](QWidget& modal) {
        if (changes.isEmpty()) {
            if (!QFile::exists("beta.mpr"))
                WriteMap("beta.mpr");
            return;
        }
        whileShown = Entries(FileList(*form1));
        modal.hide();
    });
    Child<QPushButton>(*form1, "Command1")->click();
    QCOMPARE(whileShown, QStringList{"alpha.mpr"});
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr"}));

    answerer.SetWindowHandler({});
    QVERIFY(ShowSearchResults(*form1));
    changes.clear();
    WriteMap("gamma.mpr");
    QTRY_VERIFY_WITH_TIMEOUT(changes.count() > 0, kSettles);
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr"}));
    Child<QAction>(*form1, "FA_Menu")->trigger();
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr", "gamma.mpr"}));
    QCOMPARE(answerer.Texts(), QStringList());
}

// Changes made in bindfs's source folder pass no notification up through the
// mount: only the check sees them.
void Form1LiveTest::fuseMount_isCheckedForChangesMadeBehindIt()
{
    const test_support::FuseMount mount(test_support::FuseKind::Bindfs);
    if (!mount.SkipReason().empty())
        QSKIP(mount.SkipReason().c_str());
    const QString source = QString::fromStdString((mount.path().parent_path() / "source").string());
    // The program leaves the mount before it is unmounted.
    const struct Leave {
        ~Leave() { QDir::setCurrent(back); }
        QString back;
    } leave{folder_->QPath()};
    QVERIFY(QDir::setCurrent(QString::fromStdString(mount.path().string())));
    WriteMap("alpha.mpr", {"Alpha"});
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    QTRY_VERIFY_WITH_TIMEOUT(Watch(*form1).Polling(), kSettles);

    InAnotherProcess(MapCommand("beta.mpr", "Beta"), source);
    InAnotherProcess(RewriteCommand("alpha.mpr", "Alpha Two"), source);
    QTRY_COMPARE_WITH_TIMEOUT(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr"}), kSettles);
    QTRY_COMPARE_WITH_TIMEOUT(LabelText(*form1, "Label8"), QString("Alpha Two"), kSettles);
    QCOMPARE(answerer.Texts(), QStringList());
}

// The refresh for a map another program added falls due while the window
// waits for another call on the folder: it runs once that call has ended,
// instead of being dropped.
void Form1LiveTest::aRefreshDueInsideAnotherCallsWait_runsAfterIt()
{
    WriteMap("alpha.mpr");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    std::atomic<bool> due{false};
    QObject::connect(&Watch(*form1), &FolderWatch::changed, form1.get(), [&] { due = true; });
    const bool answered = CallOnFolder(QDir::currentPath().toStdString(), [&](CallProgress& progress) {
        WriteMap("beta.mpr");
        // Until the refresh fell due inside this wait, or long after.
        for (int wait = 0; wait < 2000 && !due; ++wait) {
            progress.Made();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    QVERIFY(answered);
    QVERIFY(due);
    QTRY_COMPARE_WITH_TIMEOUT(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr"}), kSettles);
    QCOMPARE(answerer.Texts(), QStringList());
}

// Another program adds thousands of maps that sort before the selected one:
// the selection stays on it, and in view.
void Form1LiveTest::aRefresh_keepsTheSelectedMapInView()
{
    for (int number = 0; number < 200; ++number)
        WriteMap(QString("zz%1.mpr").arg(number, 3, 10, QChar('0')).toStdString());
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    PickList& list = FileList(*form1);
    QVERIFY(Pick(list, "zz044.mpr"));
    const auto inView = [&] {
        return list.viewport()->rect().intersects(RowRect(list, SelectedRow(list)));
    };
    QVERIFY(inView());

    InAnotherProcess("for n in $(seq 1000 5999); do : > aa$n.mpr; done");
    QTRY_COMPARE_WITH_TIMEOUT(list.count(), 5200, kSettles);
    QCOMPARE(SelectedName(list), std::string("zz044.mpr"));
    QVERIFY(inView());
    QCOMPARE(answerer.Texts(), QStringList());
}

// Another program adds a map every 100 ms for 5 s: the folder is never quiet
// for long, and the list shows a state of it within the 2 s the latest
// refresh waits, long before the stream ends.
void Form1LiveTest::aSteadyStreamOfChanges_showsBeforeItEnds()
{
    std::atomic<bool> streaming = true;
    std::optional<bool> streamingAtFirstRefresh;
    WriteMap("alpha.mpr");
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    PickList& list = FileList(*form1);
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, form1.get(), [&] {
        if (!streamingAtFirstRefresh)
            streamingAtFirstRefresh = streaming.load();
    });
    const std::jthread other([&streaming] {
        for (int i = 0; i < 50; ++i) {
            WriteMap(QString("s%1.mpr").arg(i, 2, 10, QChar('0')).toStdString());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        streaming = false;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!streaming, kSettles);

    QTRY_COMPARE_WITH_TIMEOUT(Entries(list), FilesOnDisk(), kSettles);
    QVERIFY2(streamingAtFirstRefresh.value_or(false), "the list showed nothing of the stream before it ended");
    QCOMPARE(answerer.Texts(), QStringList());
}

// The search window holds the file list's entries, as the viewer does: the
// list catches up when it closes.
void Form1LiveTest::noLiveRefresh_whileTheSearchWindowIsOpen()
{
    WriteMap("alpha.mpr");
    const auto form1 = ShowMainWindow();
    QSignalSpy changes(&Watch(*form1), &FolderWatch::changed);
    QStringList whileShown;
    ModalAnswerer answerer;
    answerer.SetWindowHandler([&](QWidget& modal) {
        if (modal.objectName() != "Form3")
            return;
        if (changes.isEmpty()) {
            if (!QFile::exists("beta.mpr"))
                WriteMap("beta.mpr");
            return;
        }
        whileShown = Entries(FileList(*form1));
        modal.hide();
    });
    Child<QAction>(*form1, "SF_Menu")->trigger();
    QCOMPARE(whileShown, QStringList{"alpha.mpr"});
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"alpha.mpr", "beta.mpr"}));
    QCOMPARE(answerer.Texts(), QStringList());
}

void Form1LiveTest::aRefresh_keepsTheScrollPosition_data()
{
    QTest::addColumn<int>("rowsScrolled");
    QTest::addColumn<bool>("inView");
    // Picking leaves the map at the list's lower edge, where keeping it in
    // view would put it anyway.
    QTest::newRow("selected map in view, off the edge") << 3 << true;
    QTest::newRow("selected map scrolled out of view") << 20 << false;
}

// Another program adds maps after the selected one: the list stays where the
// user scrolled it.
void Form1LiveTest::aRefresh_keepsTheScrollPosition()
{
    QFETCH(int, rowsScrolled);
    QFETCH(bool, inView);
    for (int number = 0; number < 60; ++number)
        WriteMap(QString("m%1.mpr").arg(number, 2, 10, QChar('0')).toStdString());
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    PickList& list = FileList(*form1);
    QVERIFY(Pick(list, "m30.mpr"));
    QScrollBar& scrollBar = *list.verticalScrollBar();
    scrollBar.setValue(scrollBar.value() + rowsScrolled);
    const int scroll = scrollBar.value();
    QCOMPARE(list.viewport()->rect().intersects(RowRect(list, SelectedRow(list))), inView);

    InAnotherProcess("for n in 1 2 3; do : > z$n.mpr; done");
    QTRY_COMPARE_WITH_TIMEOUT(list.count(), 63, kSettles);
    QCOMPARE(SelectedName(list), std::string("m30.mpr"));
    QCOMPARE(scrollBar.value(), scroll);
    QCOMPARE(answerer.Texts(), QStringList());
}

QUELLMIR_TEST_MAIN(Form1LiveTest)
#include "form1_live_test.moc"
