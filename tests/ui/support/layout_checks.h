// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QWidget;

// Every caption of the window's labels, buttons and frames that its control
// cannot show whole, one line each; empty when all fit.
QStringList CaptionsThatDoNotFit(const QWidget& window);

// Every entry of the window's menu bars and menus that is not drawn whole,
// and every two entries of one bar or menu that share an access key.
QStringList MenusThatDoNotFit(const QWidget& window);

// Every shown control below `container` that sticks out of its own container
// or overlaps a shown sibling by more than their shared edge pixel, one line
// each; empty when the layout is sound.
QStringList LayoutFaults(const QWidget& container);
