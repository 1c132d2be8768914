// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager put around a top-level window, as far as the
// user sees it: on X11 as the window manager announces it
// (_NET_FRAME_EXTENTS), which Qt does not always learn; else as Qt knows it.
// Empty while the window is not framed yet, and where nothing frames it.
QMargins WindowFrame(const QWidget& window);
