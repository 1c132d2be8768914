// SPDX-License-Identifier: MIT
#include "shared/centre_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <utility>

#include "shared/window_frame.h"

namespace {

// How long a window that was shown without a frame waits for one: a window
// manager frames a window within a moment of its mapping, even on a busy
// machine; where none runs, no frame ever comes.
constexpr int kFrameGraceMs = 3000;
// How long the window manager may still settle a window once its frame is
// known: metacity may first configure a window at another size, and a frame
// Qt measured itself may be followed by the one the window manager announces.
constexpr int kSettleMs = 1000;

bool HasFrame(const QWidget& window)
{
    return !WindowFrame(window).isNull();
}

// Qt places a window at whole pixels of its own, each `ratio` pixels of the
// screen at a scale such as 1.5: of the two around the exact place, the one
// that lands nearer to it on the screen.
int NearestPlace(qreal exact, qreal ratio)
{
    const int below = static_cast<int>(std::floor(exact));
    const auto offScreen = [&](int place) { return std::abs(qRound(place * ratio) - exact * ratio); };
    return offScreen(below + 1) < offScreen(below) ? below + 1 : below;
}

void Centre(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRectF area = screen->geometry();
    const QMarginsF frame = WindowFrame(window);
    const QSizeF outer = QSizeF(window.size()).grownBy(frame);
    const QPointF inner(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                        area.y() + (area.height() - outer.height()) / 2 + frame.top());
    const qreal ratio = window.devicePixelRatioF();
    const QPoint place(NearestPlace(inner.x(), ratio), NearestPlace(inner.y(), ratio));
    // move() places the frame's corner by the frame Qt knows; a frame only the
    // window manager told of is not in it.
    const QPoint known = window.geometry().topLeft() - window.frameGeometry().topLeft();
    window.move(place - known);
}

// A window manager frames a window only once it is mapped, so a window
// centred before that is placed as if it had no frame. This centres it again
// as soon as its frame is known, whether the window manager announces it or
// Qt learns it by the window's next move, paint or activation, and again at a
// new frame or size while the window manager settles the window. Then it
// retires: a later frame (a change of theme) or size must not move a window
// the user may have moved since. Where no frame comes within the grace (no
// window manager) it retires too, so that a window's every paint does not ask
// the X server for a frame. The next centring that finds no frame watches anew.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& window)
        : QObject(&window), window_(window)
    {
        setObjectName(kName);
        WatchFrameAnnouncements();
        window.installEventFilter(this);
        retirement_.setSingleShot(true);
        connect(&retirement_, &QTimer::timeout, this, &FrameWatcher::Retire);
        retirement_.start(kFrameGraceMs);
    }

    static bool Watches(const QWidget& window)
    {
        // By name: a class without a meta-object of its own cannot be found by type.
        return window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool frameMayHaveCome = !centredInFrame_ &&
            (type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate);
        if ((frameMayHaveCome || type == QEvent::Resize || type == FrameAnnouncedEvent()) && HasFrame(window_)) {
            if (!std::exchange(centredInFrame_, true))
                retirement_.start(kSettleMs);
            Centre(window_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Retire()
    {
        window_.removeEventFilter(this);
        // Nameless at once, so that a centring before the deletion watches anew.
        setObjectName(QString());
        deleteLater();
    }

    static constexpr const char* kName = "quellmirFrameWatcher";
    QWidget& window_;
    QTimer retirement_;
    bool centredInFrame_ = false;
};

}  // namespace

void CentreOnScreen(QWidget& window)
{
    // Qt drops a move there without a word; a frame watcher would only wait.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    Centre(window);
    if (!HasFrame(window) && !FrameWatcher::Watches(window))
        new FrameWatcher(window);
}
