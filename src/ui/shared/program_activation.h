// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Tells when a window becomes the active window from within the program: when
// it is shown, and when focus comes back to it from another of the program's
// windows (a message box, say). A user coming back from another program does
// not count: that would move the window or reload it under their eyes.
class ProgramActivation : public QObject {
    Q_OBJECT

public:
    explicit ProgramActivation(QWidget& window);

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool programWasLeft_ = false;
};
