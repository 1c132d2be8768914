#pragma once

class QWidget;

// Places the window's outer frame in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);
