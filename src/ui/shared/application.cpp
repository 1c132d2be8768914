// SPDX-License-Identifier: MIT
#include "shared/application.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

void SetUpApplication()
{
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName("Quellmir");
    QApplication::setApplicationVersion("1.00");
    QApplication::setWindowIcon(QIcon(":/quellmir.svg"));
    // Lets desktops link the windows to the launcher entry and its icon.
    QGuiApplication::setDesktopFileName("org.example.Quellmir");

    // The windows have fixed layouts; a condensed face at this size is the
    // largest with which every caption fits its control.
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(10);
    QApplication::setFont(font);
}
