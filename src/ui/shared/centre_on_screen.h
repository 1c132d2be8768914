// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Places the window's outer frame in the middle of the screen it is on; a
// window whose frame is not known yet is centred again when it is. On
// Wayland it does nothing: the compositor places every window, and no
// client may ask where.
void CentreOnScreen(QWidget& window);
