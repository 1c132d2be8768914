// SPDX-License-Identifier: MIT
#include "shared/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

#include "shared/named_combo_box.h"

void NameTheProgram()
{
    QCoreApplication::setApplicationName("Quellmir");
    QCoreApplication::setApplicationVersion(QUELLMIR_VERSION);
    // Lets desktops link the windows to the launcher entry and its icon.
    QGuiApplication::setDesktopFileName("org.example.Quellmir");
}

void SetUpApplication()
{
    Q_INIT_RESOURCE(resources);
    NameTheProgram();
    QApplication::setWindowIcon(QIcon(":/quellmir.svg"));
    NameComboBoxesByTheirAccessibleName();

    // The windows have fixed layouts; a condensed face at this size is the
    // largest with which every caption fits its control.
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(10);
    QApplication::setFont(font);
}
