// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QMargins>

class QWidget;

// The frame the window manager put around a top-level window, as far as the
// user sees it: on X11 as the window manager announces it
// (_NET_FRAME_EXTENTS), which Qt does not always learn; else as Qt knows it.
// In the window's own (scaled) pixels: the window manager counts in the
// screen's, so at a scale of 1.5 an edge may be a fraction of one.
// Empty while the window is not framed yet, and where nothing frames it.
QMarginsF WindowFrame(const QWidget& window);

// The event a top-level window gets when the window manager announces a new
// frame for it, once WatchFrameAnnouncements has run; Qt sends none then.
QEvent::Type FrameAnnouncedEvent();
void WatchFrameAnnouncements();
