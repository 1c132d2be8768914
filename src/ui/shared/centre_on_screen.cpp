// SPDX-License-Identifier: MIT
#include "shared/centre_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shared/window_frame.h"

namespace {

bool HasFrame(const QWidget& window)
{
    return !WindowFrame(window).isNull();
}

void Centre(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QMargins frame = WindowFrame(window);
    const QSize outer = window.size().grownBy(frame);
    const QPoint corner(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    // move() places the frame's corner by the frame Qt knows; a frame only the
    // window manager told of is not in it.
    const QPoint known = window.geometry().topLeft() - window.frameGeometry().topLeft();
    window.move(corner + QPoint(frame.left(), frame.top()) - known);
}

// A window manager frames a window only once it is mapped, so a window
// centred before that is placed as if it had no frame. This centres it again
// as soon as its frame is known, and again whenever the window manager
// announces another frame or the window's size changes, which both move its
// centre: on a busy machine the announcement can come after every event the
// window gets while it is mapped. A move alone (the user dragging the window)
// never re-centres it. Where no frame ever comes (no window manager) it only
// looks.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& window)
        : QObject(&window), window_(window)
    {
        setObjectName(kName);
        WatchFrameAnnouncements();
        window.installEventFilter(this);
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
            centredInFrame_ = true;
            Centre(window_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kName = "quellmirFrameWatcher";
    QWidget& window_;
    bool centredInFrame_ = false;
};

}  // namespace

void CentreOnScreen(QWidget& window)
{
    Centre(window);
    if (!HasFrame(window) && !FrameWatcher::Watches(window))
        new FrameWatcher(window);
}
