// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// What a warning shows beyond its main text: a line of our own words under
// it, and a plain-text list the user can unfold.
struct WarningDetails {
    QString informativeText;
    QString detailedText;
};

// A modal warning whose text is shown exactly as it stands: file names and
// patterns come from outside and must never be drawn as markup. Returns the
// button the user chose; Escape and the frame's close button choose Cancel
// where it is offered.
QMessageBox::StandardButton ShowWarning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                        const WarningDetails& details = {});
