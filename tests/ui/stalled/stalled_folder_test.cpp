// SPDX-License-Identifier: MIT
// The program on a machine with a mount that stops answering: one it never
// needs must not hold it up, and its own folder stopping must leave every
// window usable, with nothing renamed by clicks made while it waited.

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "stopped_mount.h"
#include "viewer/form2.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;

std::string g_noPrivateMounts;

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
    std::unique_ptr<StoppedMount> mount_;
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
    mount_ = std::make_unique<StoppedMount>(source_, mountPoint_);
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
    // The maps on disk once the mount answers again: a rename asked for
    // goes through late, and shows at the next listing.
    QTest::addColumn<QStringList>("after");
    // The folder the message names, below the mount point.
    QTest::addColumn<QString>("folder");
    const QStringList unchanged{"a.mpr", "b.mpr", "c.mps"};
    QTest::newRow("pick a map") << "pick" << unchanged << "";
    QTest::newRow("F5") << "F5" << unchanged << "";
    QTest::newRow("search") << "search" << unchanged << "";
    QTest::newRow("viewer") << "viewer" << unchanged << "";
    QTest::newRow("status command") << "disable" << QStringList{"a.mps", "b.mpr", "c.mps"} << "";
    QTest::newRow("Enable All") << "enable all" << QStringList{"a.mpr", "b.mpr", "c.mpr"} << "";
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
        ShowResults(*form1, {"b.mpr", "c.mps"});
    mount_->Stop();

    // A user's clicks while the window waits: each would rename a map or ask
    // the folder again, and each must be discarded.
    auto* option2 = Child<QRadioButton>(*form1, "Option2");
    auto* option1 = Child<QRadioButton>(*form1, "Option1");
    QTimer::singleShot(1000, form1.get(), [&] {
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

int main(int argc, char* argv[])
{
    // Before any thread: a process with threads cannot have mounts of its own.
    g_noPrivateMounts = EnterPrivateMountNamespace();
    QApplication app(argc, argv);
    SetUpApplication(QLocale(QLocale::English, QLocale::UnitedStates));
    StalledFolderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "stalled_folder_test.moc"
