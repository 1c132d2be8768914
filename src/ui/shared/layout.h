// SPDX-License-Identifier: MIT
#pragma once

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
