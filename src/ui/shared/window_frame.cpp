// SPDX-License-Identifier: MIT
#include "shared/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#if QUELLMIR_HAVE_XCB
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

#if QUELLMIR_HAVE_XCB
// Other platforms may answer for X11 too (offscreen does) without an xcb
// connection of their own.
xcb_connection_t* XcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The program has one connection, so one atom; it is made, not only looked
// up, so that it exists before any window manager sets it.
xcb_atom_t ExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t extentsAtom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return extentsAtom;
}

// Qt learns of a new _NET_FRAME_EXTENTS without telling the window: this
// passes each announcement on to the window as an event of its own.
class FrameAnnouncements : public QAbstractNativeEventFilter {
public:
    explicit FrameAnnouncements(xcb_atom_t atom) : atom_(atom) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom == atom_)
            if (QWidget* window = QWidget::find(static_cast<WId>(change->window)))
                QCoreApplication::postEvent(window, new QEvent(FrameAnnouncedEvent()));
        return false;
    }

private:
    xcb_atom_t atom_;
};

QMargins AnnouncedFrame(const QWidget& window)
{
    xcb_connection_t* connection = window.windowHandle() ? XcbConnection() : nullptr;
    if (!connection)
        return {};
    const xcb_atom_t extentsAtom = ExtentsAtom(connection);
    if (extentsAtom == XCB_ATOM_NONE)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return {};
    // Left, right, top, bottom, in the screen's pixels.
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}
#else
QMargins AnnouncedFrame(const QWidget&)
{
    return {};
}
#endif

}  // namespace

QEvent::Type FrameAnnouncedEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void WatchFrameAnnouncements()
{
#if QUELLMIR_HAVE_XCB
    static bool watching = false;
    xcb_connection_t* connection = XcbConnection();
    if (watching || !connection || ExtentsAtom(connection) == XCB_ATOM_NONE)
        return;
    watching = true;
    // Lives as long as the program: the application owns no filter.
    static FrameAnnouncements filter(ExtentsAtom(connection));
    QCoreApplication::instance()->installNativeEventFilter(&filter);
#endif
}

QMarginsF WindowFrame(const QWidget& window)
{
    // What the window manager announces is what the user sees; Qt, when it
    // measures the frame window itself, also counts borders that are there
    // only to be grabbed (metacity's are 26 px and invisible).
    if (window.isVisible())
        if (const QMargins announced = AnnouncedFrame(window); !announced.isNull())
            return QMarginsF(announced) / window.devicePixelRatioF();
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins measured(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
    // While the window manager configures the window, Qt may have its new
    // size before the frame's: no frame is smaller than what it frames.
    if (measured.left() < 0 || measured.top() < 0 || measured.right() < 0 || measured.bottom() < 0)
        return {};
    return QMarginsF(measured);
}
