// SPDX-License-Identifier: MIT
// A set applied while its folder stops answering: the window tells it and
// stays usable, and no rename is made twice.

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "main/pick_list.h"
#include "main_window.h"
#include "map_files.h"
#include "modal_answerer.h"
#include "scratch_folder.h"
#include "shared/application.h"
#include "shared/folder_call.h"
#include "support/stopped_mount.h"
#include "widgets.h"

namespace {

namespace fs = std::filesystem;

std::string g_noPrivateMounts;

QStringList MapsIn(const std::string& folder)
{
    QStringList names = QDir(QString::fromStdString(folder)).entryList({"*.mpr", "*.mps"}, QDir::Files);
    names.sort();
    return names;
}

}  // namespace

class StalledSetsTest : public QObject {
    Q_OBJECT

private slots:
    void stoppedBetweenPlanAndRun_tellsAndRenamesOnceWhenBack();
};

void StalledSetsTest::stoppedBetweenPlanAndRun_tellsAndRenamesOnceWhenBack()
{
    if (!g_noPrivateMounts.empty())
        QSKIP(g_noPrivateMounts.c_str());
    const ScratchFolder scratch;
    QVERIFY(scratch.IsValid());
    const std::string source = fs::canonical(scratch.Path()).string() + "/source";
    const std::string mountPoint = fs::canonical(scratch.Path()).string() + "/mnt";
    fs::create_directory(source);
    fs::create_directory(mountPoint);
    for (const char* name : {"a.mpr", "b.mpr", "c.mps"})
        WriteMap(source + "/" + name);
    // The sets folder lies outside the mount, in a data folder of the test's own.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QVERIFY(QDir().mkpath(data.path() + "/quellmir/sets"));
    QFile set(data.path() + "/quellmir/sets/Friends.txt");
    QVERIFY(set.open(QIODevice::WriteOnly));
    set.write("c.mpr\n");
    set.close();

    test_support::StoppedMount mount(source, mountPoint);
    if (!mount.SkipReason().empty())
        QSKIP(mount.SkipReason().c_str());
    QVERIFY(::chdir(mountPoint.c_str()) == 0);
    {
        const auto form1 = ShowMainWindow();
        ModalAnswerer answerer;
        // The plan is made; the folder stops while the user reads it.
        bool asked = false;
        answerer.SetWindowHandler([&](QWidget& modal) {
            if (modal.objectName() != "ApplySet" || asked)
                return;
            asked = true;
            mount.Stop();
            QMetaObject::invokeMethod(Child<QPushButton>(modal, "Apply"), &QPushButton::click, Qt::QueuedConnection);
        });
        PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
        QTRY_VERIFY(asked);
        const QString noAnswer = QString("The folder \"%1\" does not answer.").arg(QString::fromStdString(mountPoint));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(), QStringList{noAnswer}, 20000);
        QCOMPARE(MapsIn(source), (QStringList{"a.mpr", "b.mpr", "c.mps"}));
        // Still usable: the next action answers at once, and asks nothing twice.
        answerer.Clear();
        PickFromMenu(*form1, Qt::Key_T, "T_Menu", Qt::Key_1);
        QTRY_COMPARE(answerer.Texts(), QStringList{noAnswer});

        mount.Resume();
        QTRY_VERIFY_WITH_TIMEOUT(!FolderCallsPending(), 20000);
        // The run went through late, once; the next listing shows it.
        QCOMPARE(MapsIn(source), (QStringList{"a.mps", "b.mps", "c.mpr"}));
        answerer.Clear();
        form1->ScreenCheck();
        QCOMPARE(Entries(FileList(*form1)), (QStringList{"a.mps", "b.mps", "c.mpr"}));
        QCOMPARE(answerer.Texts(), QStringList());
    }
    QVERIFY(::chdir(scratch.Path().c_str()) == 0);
}

int main(int argc, char* argv[])
{
    // Before any thread: a process with threads cannot have mounts of its own.
    g_noPrivateMounts = test_support::EnterPrivateMountNamespace();
    QApplication app(argc, argv);
    SetUpApplication();
    StalledSetsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "stalled_sets_test.moc"
