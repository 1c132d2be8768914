// SPDX-License-Identifier: MIT
#include "main/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QApplication>
#include <QPixmap>

// Builds a message box from the application's own name, version and window icon, and returns once
// the user has closed it.
void ShowAboutBox(QWidget* parent)
{
    const QString name = QCoreApplication::applicationName();
    // The two-argument arg fills both places in one pass, so a "%2" inside the name would stay as
    // it is.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("AboutBox", "About %1").arg(name),
                    QCoreApplication::translate("AboutBox", "%1 %2").arg(name, QCoreApplication::applicationVersion()),
                    QMessageBox::Ok, parent);
    box.setObjectName("AboutBox");
    box.setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QCoreApplication::translate("AboutBox",
                                    "Lists, searches, enables and disables the map files of a game.\n\n"
                                    "Free software under the MIT licence.\n"
                                    "Copyright (c) 2026 The Quellmir developers.\n\n"
                                    "Report problems to quellmir@example.org."));
    // Blocks in its own event loop, so the box can live on the stack.
    box.exec();
}
