// SPDX-License-Identifier: MIT
// The rules of a call on a folder: progress keeps a long call going, a call
// that stalls is given up after 3 s and keeps its folder pending until it
// ends, input that comes while the window waits never reaches it, and what a
// call throws reaches the window.

#include <QtTest>

#include <QMouseEvent>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "maps/maps.h"
#include "shared/folder_call.h"
#include "test_main.h"

class FolderCallTest : public QObject {
    Q_OBJECT

private slots:
    void progress_keepsACallGoingPastTheDeadline_data();
    void progress_keepsACallGoingPastTheDeadline();
    void stalledCall_isGivenUpAfterThreeSecondsAndItsFolderAnswersAtOnceUntilItEnds();
    void inputComingAsTheCallEnds_neverReachesTheWindow();
    void failure_reachesTheWindow();
};

void FolderCallTest::progress_keepsACallGoingPastTheDeadline_data()
{
    QTest::addColumn<bool>("shownToo");
    // As the real callers report a rename, an entry listed, a map read.
    QTest::newRow("made alone") << false;
    QTest::newRow("made and shown in turn") << true;
}

void FolderCallTest::progress_keepsACallGoingPastTheDeadline()
{
    QFETCH(bool, shownToo);
    // Longer than the deadline in all, never longer than a tenth of it without progress.
    const auto step = kFolderDeadline / 10;
    int shownOnTheWindowsThread = 0;
    const std::thread::id windowThread = std::this_thread::get_id();
    const std::string folder = QTest::currentDataTag();
    const std::optional<int> result = CallForResult(folder, [&, step, shownToo](CallProgress& progress) {
        for (int i = 0; i < 14; ++i) {
            std::this_thread::sleep_for(step);
            if (i % 2 == 0 || !shownToo)
                progress.Made();
            else
                progress.Show([&] { shownOnTheWindowsThread += std::this_thread::get_id() == windowThread; });
        }
        return 42;
    });
    QCOMPARE(result, std::optional<int>(42));
    QCOMPARE(shownOnTheWindowsThread, shownToo ? 7 : 0);
}

void FolderCallTest::stalledCall_isGivenUpAfterThreeSecondsAndItsFolderAnswersAtOnceUntilItEnds()
{
    using namespace std::chrono_literals;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ended{false};
    std::atomic<bool> shownAfterGivingUp{false};
    const auto start = std::chrono::steady_clock::now();
    const bool answered = CallOnFolder("stuck", [released, &ended, &shownAfterGivingUp](CallProgress& progress) {
        released.wait();
        // The window gave up: nothing runs on its thread any more.
        progress.Show([&] { shownAfterGivingUp = true; });
        ended = progress.GivenUp();
    });
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    QVERIFY(!answered);
    // The deadline the user is told of is 3 s without progress; the window's
    // ticks and a machine busy on every core may add to it, never 1.5 s.
    QVERIFY2(waited >= 2900ms && waited <= 4500ms, qPrintable(QString("gave up after %1 ms").arg(waited.count())));
    QVERIFY(FolderCallsPending());

    bool ranMeanwhile = false;
    QVERIFY(!CallOnFolder("stuck", [&](CallProgress&) { ranMeanwhile = true; }));
    QVERIFY(!ranMeanwhile);
    QCOMPARE(CallForResult("another folder", [](CallProgress&) { return 1; }), std::optional<int>(1));

    release.set_value();
    QTRY_VERIFY(!FolderCallsPending());
    QVERIFY(ended);
    QVERIFY(!shownAfterGivingUp);
    QCOMPARE(CallForResult("stuck", [](CallProgress&) { return 2; }), std::optional<int>(2));
}

// A click that comes after the wait's last run of the events, as the call
// ends, goes too: replayed later, it could start a rename the user never
// saw the window ready for.
void FolderCallTest::inputComingAsTheCallEnds_neverReachesTheWindow()
{
    QPushButton button("Rename");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    const auto click = [&button] {
        const QPointF centre = QRectF(button.rect()).center();
        const QPointF global = button.mapToGlobal(centre);
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
    };
    // Runs once the wait runs the window's events, past its grace.
    std::promise<void> eventsRun;
    QTimer::singleShot(0, &button, [&eventsRun] { eventsRun.set_value(); });
    QVERIFY(CallOnFolder("ending", [waiting = eventsRun.get_future().share(), click](CallProgress& progress) {
        waiting.wait();
        // Handed to the window at the call's end, after its last run of the events.
        progress.Show(click);
    }));
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 0);

    // The same click outside a wait is taken.
    click();
    QTRY_COMPARE(clicks.count(), 1);
}

void FolderCallTest::failure_reachesTheWindow()
{
    QVERIFY_THROWS_EXCEPTION(maps::MapError, CallOnFolder("failing", [](CallProgress&) {
        throw maps::MapError("Cannot list the maps of the folder \"failing\": Permission denied.");
    }));
    QVERIFY(!FolderCallsPending());
}

QUELLMIR_TEST_MAIN(FolderCallTest)

#include "folder_call_test.moc"
