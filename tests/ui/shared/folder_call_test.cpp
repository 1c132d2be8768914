// SPDX-License-Identifier: MIT
// The rules of a call on a folder: progress keeps a long call going, a call
// that stalls is given up and keeps its folder pending until it ends, and
// what a call throws reaches the window.

#include <QtTest>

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
    void progress_keepsACallGoingPastTheDeadline();
    void stalledCall_isGivenUpAndItsFolderAnswersAtOnceUntilItEnds();
    void failure_reachesTheWindow();
};

void FolderCallTest::progress_keepsACallGoingPastTheDeadline()
{
    // Longer than the deadline in all, never longer than a tenth of it without progress.
    const auto step = kFolderDeadline / 10;
    int shownOnTheWindowsThread = 0;
    const std::thread::id windowThread = std::this_thread::get_id();
    const std::optional<int> result = CallForResult("long run", [&, step](CallProgress& progress) {
        for (int i = 0; i < 14; ++i) {
            std::this_thread::sleep_for(step);
            if (i % 2 == 0)
                progress.Made();
            else
                progress.Show([&] { shownOnTheWindowsThread += std::this_thread::get_id() == windowThread; });
        }
        return 42;
    });
    QCOMPARE(result, std::optional<int>(42));
    QCOMPARE(shownOnTheWindowsThread, 7);
}

void FolderCallTest::stalledCall_isGivenUpAndItsFolderAnswersAtOnceUntilItEnds()
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> ended{false};
    std::atomic<bool> shownAfterGivingUp{false};
    const bool answered = CallOnFolder("stuck", [released, &ended, &shownAfterGivingUp](CallProgress& progress) {
        released.wait();
        // The window gave up: nothing runs on its thread any more.
        progress.Show([&] { shownAfterGivingUp = true; });
        ended = progress.GivenUp();
    });
    QVERIFY(!answered);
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

void FolderCallTest::failure_reachesTheWindow()
{
    QVERIFY_THROWS_EXCEPTION(maps::MapError, CallOnFolder("failing", [](CallProgress&) {
        throw maps::MapError("Cannot list the maps of the folder \"failing\": Permission denied.");
    }));
    QVERIFY(!FolderCallsPending());
}

QUELLMIR_TEST_MAIN(FolderCallTest)

#include "folder_call_test.moc"
