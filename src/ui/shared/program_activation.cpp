// SPDX-License-Identifier: MIT
#include "shared/program_activation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

ProgramActivation::ProgramActivation(QWidget& window)
    : QObject(&window)
{
    window.installEventFilter(this);
    // The order of this signal and the window's deactivation differs between
    // platforms, so the flag is only cleared by the next activation or showing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            programWasLeft_ = true;
    });
}

bool ProgramActivation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        programWasLeft_ = false;
        break;
    case QEvent::WindowActivate:
        if (!programWasLeft_)
            emit activated();
        programWasLeft_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
