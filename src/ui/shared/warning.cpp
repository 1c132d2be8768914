// SPDX-License-Identifier: MIT
#include "shared/warning.h"

// Builds a warning box, runs it in a nested event loop and returns the button that closed it.
QMessageBox::StandardButton ShowWarning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, const WarningDetails& details)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Without a Cancel button QMessageBox works out by itself what Escape does.
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    box.setInformativeText(details.informativeText);
    box.setDetailedText(details.detailedText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
