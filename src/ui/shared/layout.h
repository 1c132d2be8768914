// SPDX-License-Identifier: MIT
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include "shared/twips.h"

// Names a control and places it in its container, the position and size given
// in twips. Returns the control, so that it can be set up further.
template <typename Control>
Control* Place(Control* control, const char* objectName, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(objectName));
    control->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return control;
}

// Where a language shortens a caption to fit its control, the full wording
// is the control's tooltip; where the caption is the full wording (as in
// English), the control gets none.
inline void GiveFullWording(QWidget* control, const QString& caption, const QString& fullWording)
{
    auto plain = [](QString text) { return text.remove('&').remove(QRegularExpression("[\\s:：]+$")); };
    if (plain(caption) != plain(fullWording))
        control->setToolTip(plain(fullWording));
}
