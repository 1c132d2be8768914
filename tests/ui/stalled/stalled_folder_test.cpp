// SPDX-License-Identifier: MIT
// The program on a machine with a mount that stops answering: one it never
// needs must not hold it up, and its own folder stopping must leave every
// window usable, with nothing renamed by clicks made while it waited.

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "search/form3.h"
#include "shared/application.h"
#include "shared/folder_call.h"
#include "shared/start_folder.h"
#include "support/stopped_mount.h"
#include "viewer/form2.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;

std::string g_noPrivateMounts;

// Every row waits out deadlines: a short one keeps the suite quick, and is
// still far above what a call on a mount that answers takes on a busy machine.
constexpr std::chrono::milliseconds kTestDeadline{1500};

// Wakes the mount if the window has not come back by then: on code that
// waits on the stopped mount, the row fails rather than hangs.
class HangGuard {
public:
    explicit HangGuard(test_support::StoppedMount& mount)
        : thread_([this, &mount] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
                  woke_ = true;
                  mount.Resume();
              }
          })
    {
    }
    // Whether the guard had to wake the mount.
    bool End()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return woke_;
    }
    ~HangGuard() { End(); }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> woke_{false};
    std::thread thread_;
};

// The map files of a folder as they are on disk, read past the mount.
QStringList MapsIn(const std::string& folder)
{
    QStringList names = QDir(QString::fromStdString(folder)).entryList({"*.mpr", "*.mps"}, QDir::Files);
    names.sort();
    return names;
}

}  // namespace

class StalledFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp_isNotHeldUpByAnotherMountThatStopped();
    void stoppedFolder_eachActionTellsAndRenamesNothingMeanwhile_data();
    void stoppedFolder_eachActionTellsAndRenamesNothingMeanwhile();
    void stoppedFolder_startUpTellsAndTheWindowComes();
    void stoppedFolderGiven_startUpTellsAndTheWindowComesWhereItWas();
    void undo_givenUpIsTakenBackAsAWholeAndSaysSo();
    void enableAll_stoppedMidwayLeavesWhatItRenamedAsTheUndoStep();
    void import_givenUpIsCancelledAndSaysSo();
    void linksIntoAStoppedMount_areListedAndNameTheirTarget();
    // Last: it runs and ends the application's event loop.
    void stoppedFolder_exitEndsTheProgramWhileACallIsStuck();

private:
    // Mounts the scratch folder's "source" at its "mnt"; false (the test
    // skipped) where that cannot be done.
    bool Mount();
    // Wakes the mount and waits until no call on it is left.
    void ResumeAndDrain();
    QString NoAnswer(const std::string& folder) const
    {
        return QString("The folder \"%1\" does not answer.").arg(QString::fromStdString(folder));
    }

    std::unique_ptr<ScratchFolder> scratch_;
    std::string source_;
    std::string mountPoint_;
    std::unique_ptr<test_support::StoppedMount> mount_;
};

void StalledFolderTest::init()
{
    if (!g_noPrivateMounts.empty())
        QSKIP(g_noPrivateMounts.c_str());
    scratch_ = std::make_unique<ScratchFolder>();
    QVERIFY(scratch_->IsValid());
    source_ = fs::canonical(scratch_->Path()).string() + "/source";
    mountPoint_ = fs::canonical(scratch_->Path()).string() + "/mnt";
    fs::create_directory(source_);
    fs::create_directory(mountPoint_);
    fs::create_directory(source_ + "/sub");
    for (const char* name : {"a.mpr", "b.mpr", "c.mps"})
        WriteMap(source_ + "/" + name);
}

void StalledFolderTest::cleanup()
{
    if (mount_)
        ResumeAndDrain();
    // Back out of the mount before it goes, then the scratch folder.
    if (scratch_)
        QVERIFY(::chdir(scratch_->Path().c_str()) == 0);
    mount_.reset();
    scratch_.reset();
}

bool StalledFolderTest::Mount()
{
    mount_ = std::make_unique<test_support::StoppedMount>(source_, mountPoint_);
    if (!mount_->SkipReason().empty()) {
        const std::string reason = mount_->SkipReason();
        mount_.reset();
        QTest::qSkip(reason.c_str(), __FILE__, __LINE__);
        return false;
    }
    return true;
}

void StalledFolderTest::ResumeAndDrain()
{
    mount_->Resume();
    QTRY_VERIFY_WITH_TIMEOUT(!FolderCallsPending(), 20000);
}

void StalledFolderTest::startUp_isNotHeldUpByAnotherMountThatStopped()
{
    if (!Mount())
        return;
    WriteMap("local.mpr");
    mount_->Stop();
    // A hang is ended by the guard, so that the test fails rather than hangs.
    std::atomic<bool> shown{false};
    std::atomic<bool> guardWoke{false};
    std::thread guard([&] {
        for (int wait = 0; wait < 200 && !shown; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!shown) {
            guardWoke = true;
            mount_->Resume();
        }
    });
    ModalAnswerer answerer;
    const auto form1 = ShowMainWindow();
    form1->ScreenCheck();
    shown = true;
    guard.join();
    QVERIFY2(!guardWoke, "the main window took 20 s or more to come");
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(Entries(FileList(*form1)), QStringList{"local.mpr"});
    auto* drive1 = Child<QComboBox>(*form1, "Drive1");
    QVERIFY(drive1->findText(QString::fromStdString(mountPoint_)) >= 0);
    QVERIFY(drive1->findText("/proc") < 0);
    QVERIFY(QString::fromStdString(scratch_->Path()).startsWith(drive1->currentText()));
}

void StalledFolderTest::stoppedFolder_eachActionTellsAndRenamesNothingMeanwhile_data()
{
    QTest::addColumn<QString>("action");
    // The maps on disk once the mount answers again: a command the window
    // gave up on stops at its next step.
    QTest::addColumn<QStringList>("after");
    // The folder the message names, below the mount point.
    QTest::addColumn<QString>("folder");
    const QStringList unchanged{"a.mpr", "b.mpr", "c.mps"};
    QTest::newRow("pick a map") << "pick" << unchanged << "";
    QTest::newRow("F5") << "F5" << unchanged << "";
    QTest::newRow("search") << "search" << unchanged << "";
    QTest::newRow("viewer") << "viewer" << unchanged << "";
    // Given up before its rename: once the folder answers, it renames nothing.
    QTest::newRow("status command") << "disable" << unchanged << "";
    QTest::newRow("Enable All") << "enable all" << unchanged << "";
    QTest::newRow("change of folder") << "open sub" << unchanged << "/sub";
    // Its display and its refresh both find the folder stopped: one message.
    QTest::newRow("Clear all references") << "clear all" << unchanged << "";
}

void StalledFolderTest::stoppedFolder_eachActionTellsAndRenamesNothingMeanwhile()
{
    QFETCH(QString, action);
    QFETCH(QStringList, after);
    QFETCH(QString, folder);
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    const auto form1 = ShowMainWindow();
    QCOMPARE(LabelText(*form1, "Label11"), QString("a.mpr"));
    if (action == "clear all")
        QVERIFY(ShowSearchResults(*form1));
    mount_->Stop();

    // A user's clicks while the window waits: each would rename a map or ask
    // the folder again, and each must be discarded.
    auto* option2 = Child<QRadioButton>(*form1, "Option2");
    auto* option1 = Child<QRadioButton>(*form1, "Option1");
    QTimer::singleShot(FolderDeadline() / 3, form1.get(), [&] {
        QTest::mouseClick(option2, Qt::LeftButton);
        QTest::mouseClick(option1, Qt::LeftButton);
        QTest::keyClick(form1.get(), Qt::Key_F5);
    });

    ModalAnswerer answerer;
    bool searched = false;
    bool searchEndedAsFailed = false;
    answerer.SetWindowHandler([&](QWidget& modal) {
        if (auto* search = qobject_cast<Form3*>(&modal)) {
            if (!searched) {
                searched = true;
                QMetaObject::invokeMethod(Child<QPushButton>(*search, "Command1"), &QPushButton::click,
                                          Qt::QueuedConnection);
            } else if (!answerer.boxes.isEmpty()) {
                searchEndedAsFailed = Child<QPushButton>(*search, "Command1")->isEnabled()
                                      && Child<QProgressBar>(*search, "ProgressBar1")->value() == 0;
                search->reject();
            }
        }
    });

    if (action == "pick") {
        ClickRow(FileList(*form1), 1);
        // Nothing of b.mpr was read: none of a.mpr's values stays beside its name.
        QCOMPARE(LabelText(*form1, "Label11"), QString("b.mpr"));
        for (const char* value : {"Label8", "Label9", "Label10", "Label12"})
            QVERIFY2(LabelText(*form1, value).isEmpty(), value);
    } else if (action == "F5") {
        form1->ScreenCheck();
    } else if (action == "search") {
        Child<QAction>(*form1, "SF_Menu")->trigger();
        QVERIFY(searchEndedAsFailed);
    } else if (action == "viewer") {
        Child<QPushButton>(*form1, "Command1")->click();
        QVERIFY(!form1->findChild<Form2*>()->isVisible());
    } else if (action == "disable") {
        option2->click();
        QVERIFY2(!option2->isChecked(), "the option claims a rename that did not answer");
    } else if (action == "enable all") {
        Child<QAction>(*form1, "FE_Menu")->trigger();
    } else if (action == "open sub") {
        auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");
        QTreeWidgetItem* sub = dir1->currentItem()->child(0);
        QCOMPARE(sub->text(0), QString("sub"));
        OpenFolderEntry(*dir1, sub);
    } else if (action == "clear all") {
        Child<QAction>(*form1, "FA_Menu")->trigger();
    }
    // Left to wait past the deadline, the clicks above have come and gone.
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_ + folder.toStdString())});
    answerer.Clear();
    // The command has ended.
    QCoreApplication::processEvents();

    // Still usable: the next action on the folder answers at once.
    form1->ScreenCheck();
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_)});
    // What was asked of the stopped daemon has not been done yet.
    QCOMPARE(MapsIn(source_), (QStringList{"a.mpr", "b.mpr", "c.mps"}));

    ResumeAndDrain();
    QCOMPARE(MapsIn(source_), after);
    answerer.Clear();
    form1->ScreenCheck();
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(Entries(FileList(*form1)), after);
    QCOMPARE(QDir::currentPath(), QString::fromStdString(mountPoint_));
}

void StalledFolderTest::stoppedFolder_startUpTellsAndTheWindowComes()
{
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    mount_->Stop();
    ModalAnswerer answerer;
    const auto form1 = ShowMainWindow();
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_)});
    QCOMPARE(FileList(*form1).count(), 0);

    // The folder above answers: the user goes there.
    answerer.Clear();
    auto* dir1 = Child<QTreeWidget>(*form1, "Dir1");
    OpenFolderEntry(*dir1, dir1->currentItem()->parent());
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(QDir::currentPath(), QString::fromStdString(fs::canonical(scratch_->Path()).string()));
}

void StalledFolderTest::stoppedFolderGiven_startUpTellsAndTheWindowComesWhereItWas()
{
    if (!Mount())
        return;
    QVERIFY(::chdir(scratch_->Path().c_str()) == 0);
    WriteMap("local.mpr");
    mount_->Stop();
    // What main() does with the folder of its arguments.
    const std::optional<QString> failure = EnterStartFolder(mountPoint_ + "/sub", false);
    QCOMPARE(failure.value_or(QString()), NoAnswer(mountPoint_ + "/sub"));
    ModalAnswerer answerer;
    const auto form1 = ShowMainWindow();
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(Entries(FileList(*form1)), QStringList{"local.mpr"});

    // The call that gave up enters nothing when the mount answers again.
    ResumeAndDrain();
    QCOMPARE(QDir::currentPath(), QString::fromStdString(fs::canonical(scratch_->Path()).string()));
}

void StalledFolderTest::stoppedFolder_exitEndsTheProgramWhileACallIsStuck()
{
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    const auto form1 = ShowMainWindow();
    mount_->Stop();
    ModalAnswerer answerer;
    form1->ScreenCheck();
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_)});
    QVERIFY(FolderCallsPending());

    QTimer::singleShot(0, form1.get(), [&] { Child<QAction>(*form1, "FX_Menu")->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // What main() does next: a child of this process ends at once, with the
    // stuck thread unjoined.
    const pid_t child = ::fork();
    if (child == 0)
        EndOfProgram(3);
    int status = 0;
    bool ended = false;
    for (int wait = 0; wait < 200 && !ended; ++wait) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    QVERIFY(ended);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
}

// Edit > Undo of a Disable All on a mount that stops: the window answers
// after its deadline and the undo, once the folder answers, is taken back as
// a whole and says so; the step stays.
void StalledFolderTest::undo_givenUpIsTakenBackAsAWholeAndSaysSo()
{
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    Child<QAction>(*form1, "FD_Menu")->trigger();
    QCOMPARE(MapsIn(source_), (QStringList{"a.mps", "b.mps", "c.mps"}));
    auto* undo = Child<QAction>(*form1, "EU_Menu");
    QCOMPARE(undo->text(), QString("&Undo Disable All"));

    mount_->Stop();
    HangGuard guard(*mount_);
    undo->trigger();
    QVERIFY2(!guard.End(), "the window waited on the stopped mount");
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_)});
    answerer.Clear();

    ResumeAndDrain();
    QTRY_COMPARE(answerer.Texts(),
                 QStringList{QString("The folder \"%1\" answered again, and the undo of Disable All was taken back "
                                     "as a whole: nothing was renamed.")
                                 .arg(QString::fromStdString(mountPoint_))});
    QCOMPARE(MapsIn(source_), (QStringList{"a.mps", "b.mps", "c.mps"}));
    QCOMPARE(undo->text(), QString("&Undo Disable All"));
    QVERIFY(undo->isEnabled());
    // And it can be done now.
    answerer.Clear();
    undo->trigger();
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(MapsIn(source_), (QStringList{"a.mpr", "b.mpr", "c.mps"}));
}

// Enable All over many maps, the mount stopped after its first renames: once
// it answers, the run stops at its next rename, and what it renamed is the
// Undo step, which takes back exactly those.
void StalledFolderTest::enableAll_stoppedMidwayLeavesWhatItRenamedAsTheUndoStep()
{
    constexpr int kMaps = 3000;
    for (int number = 0; number < kMaps; ++number)
        WriteMap(source_ + "/" + QString("m%1.mps").arg(number, 4, 10, QChar('0')).toStdString());
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;

    // The daemon stops as the first map of the run gets its new name.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, source_.c_str(), IN_CREATE | IN_MOVED_TO) >= 0);
    std::thread stopper([&] {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(watch, buffer, sizeof buffer);
            if (got <= 0)
                return;
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && QByteArray(event->name).startsWith("m") && QByteArray(event->name).endsWith(".mpr")) {
                    mount_->Stop();
                    return;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    });
    HangGuard guard(*mount_);
    Child<QAction>(*form1, "FE_Menu")->trigger();
    const bool woke = guard.End();
    stopper.join();
    ::close(watch);
    QVERIFY2(!woke, "the window waited on the stopped mount");
    QCOMPARE(answerer.Texts(), QStringList{NoAnswer(mountPoint_)});

    ResumeAndDrain();
    auto* undo = Child<QAction>(*form1, "EU_Menu");
    QTRY_COMPARE(undo->text(), QString("&Undo Enable All"));
    const QStringList partly = MapsIn(source_);
    const auto enabled = std::count_if(partly.begin(), partly.end(), [](const QString& n) { return n.endsWith("mpr"); });
    // a.mpr and b.mpr were enabled before.
    QVERIFY2(enabled > 2 && enabled < kMaps + 2, qPrintable(QString::number(enabled)));
    QTRY_COMPARE(Entries(FileList(*form1)), partly);

    answerer.Clear();
    undo->trigger();
    QCOMPARE(answerer.Texts(), QStringList());
    const QStringList after = MapsIn(source_);
    QCOMPARE(std::count_if(after.begin(), after.end(), [](const QString& n) { return n.endsWith("mpr"); }), 2);
}

// An import into a folder that stops: the window answers after its deadline
// and, once the folder answers, the import is cancelled with nothing changed
// and says so.
void StalledFolderTest::import_givenUpIsCancelledAndSaysSo()
{
    const std::string downloads = fs::canonical(scratch_->Path()).string() + "/downloads";
    fs::create_directory(downloads);
    WriteMap(downloads + "/new.mpr");
    if (!Mount())
        return;
    QVERIFY(::chdir(mountPoint_.c_str()) == 0);
    const auto form1 = ShowMainWindow();
    ModalAnswerer answerer;
    mount_->Stop();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(downloads + "/new.mpr"))});
    const QPointF middle(form1->width() / 2.0, form1->height() / 2.0);
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form1.get(), &enter);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form1.get(), &drop);
    HangGuard guard(*mount_);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(), QStringList{NoAnswer(mountPoint_)}, 30000);
    QVERIFY2(!guard.End(), "the window waited on the stopped mount");
    answerer.Clear();

    ResumeAndDrain();
    QTRY_COMPARE(answerer.Texts(),
                 QStringList{QString("The folder \"%1\" answered again, and the import that waited for it was "
                                     "cancelled: nothing was changed.")
                                 .arg(QString::fromStdString(mountPoint_))});
    QCOMPARE(MapsIn(source_), (QStringList{"a.mpr", "b.mpr", "c.mps"}));
    QCOMPARE(QDir(QString::fromStdString(source_)).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A local folder whose maps link into a mount that stops: the names are
// listed, a pick of a link names where it leads, and a change of the local
// folder's own names goes through.
void StalledFolderTest::linksIntoAStoppedMount_areListedAndNameTheirTarget()
{
    const std::string local = fs::canonical(scratch_->Path()).string() + "/local";
    fs::create_directory(local);
    fs::create_symlink(mountPoint_ + "/a.mpr", local + "/a.mpr");
    WriteMap(local + "/b.mps");
    fs::create_symlink(mountPoint_ + "/c.mps", local + "/c.mps");
    if (!Mount())
        return;
    QVERIFY(::chdir(local.c_str()) == 0);
    mount_->Stop();
    ModalAnswerer answerer;
    HangGuard guard(*mount_);
    const auto form1 = ShowMainWindow();
    QVERIFY2(!guard.End(), "the window waited on the stopped mount");
    QCOMPARE(Entries(FileList(*form1)), (QStringList{"a.mpr", "b.mps", "c.mps"}));
    QCOMPARE(answerer.Texts(), QStringList{QString("The map \"a.mpr\" is a link to \"%1/a.mpr\", which does not "
                                                   "answer.")
                                               .arg(QString::fromStdString(mountPoint_))});

    ResumeAndDrain();
    ClickRow(FileList(*form1), 1);
    mount_->Stop();
    answerer.Clear();
    HangGuard again(*mount_);
    Child<QAction>(*form1, "FE_Menu")->trigger();
    QVERIFY2(!again.End(), "the window waited on the stopped mount");
    QCOMPARE(answerer.Texts(), QStringList());
    // Read without following the links, which would wait on the mount.
    QStringList names;
    for (const fs::directory_entry& entry : fs::directory_iterator(local))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    QCOMPARE(names, (QStringList{"a.mpr", "b.mpr", "c.mpr"}));
    QCOMPARE(Entries(FileList(*form1)), names);
}

int main(int argc, char* argv[])
{
    // Before any thread: a process with threads cannot have mounts of its own.
    g_noPrivateMounts = test_support::EnterPrivateMountNamespace();
    QApplication app(argc, argv);
    SetUpApplication(QLocale(QLocale::English, QLocale::UnitedStates));
    SetFolderDeadlineForTests(kTestDeadline);
    StalledFolderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "stalled_folder_test.moc"
