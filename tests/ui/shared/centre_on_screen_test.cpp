// SPDX-License-Identifier: MIT
// Centring a window whose frame is not known: what the offscreen platform
// shows of it. Frames from a real window manager are the end-to-end test's.
#include <QtTest>

#include <QScreen>
#include <QWidget>

#include "shared/centre_on_screen.h"
#include "test_main.h"

class CentreOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void noFrameEver_stopsWatchingForOneUntilTheNextCentring();
};

namespace {

bool WatchesForAFrame(const QWidget& window)
{
    return window.findChild<QObject*>("quellmirFrameWatcher", Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

// Where nothing frames a window (no window manager), watching for a frame
// would ask the X server at each of the window's paints for its whole life.
void CentreOnScreenTest::noFrameEver_stopsWatchingForOneUntilTheNextCentring()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int centring = 1; centring <= 2; ++centring) {
        CentreOnScreen(window);
        const QRect screen = window.screen()->geometry();
        QCOMPARE(window.frameGeometry(), QRect(screen.x() + (screen.width() - 200) / 2,
                                               screen.y() + (screen.height() - 100) / 2, 200, 100));
        QVERIFY2(WatchesForAFrame(window), qPrintable(QString::number(centring)));
        QTRY_VERIFY_WITH_TIMEOUT(!WatchesForAFrame(window), 10000);
        window.repaint();
        QVERIFY(!WatchesForAFrame(window));
    }
}

QUELLMIR_TEST_MAIN(CentreOnScreenTest)
#include "centre_on_screen_test.moc"
