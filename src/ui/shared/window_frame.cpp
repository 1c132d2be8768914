// SPDX-License-Identifier: MIT
#include "shared/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if QUELLMIR_HAVE_XCB
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

#if QUELLMIR_HAVE_XCB
QMargins AnnouncedFrame(const QWidget& window)
{
    // Other platforms may answer for X11 too (offscreen does) without an xcb
    // connection of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle())
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // The program has one connection, so one atom; it is made, not only looked
    // up, so that it exists before any window manager sets it.
    static const xcb_atom_t extentsAtom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    if (extentsAtom == XCB_ATOM_NONE)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return {};
    // Left, right, top, bottom.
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

QMargins WindowFrame(const QWidget& window)
{
    // What the window manager announces is what the user sees; Qt, when it
    // measures the frame window itself, also counts borders that are there
    // only to be grabbed (metacity's are 26 px and invisible).
    if (window.isVisible())
        if (const QMargins announced = AnnouncedFrame(window); !announced.isNull())
            return announced;
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
