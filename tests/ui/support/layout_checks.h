// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QWidget;

// Every caption of the window's labels, buttons and frames that its control
// cannot show whole, one line each; empty when all fit.
QStringList CaptionsThatDoNotFit(const QWidget& window);

// Every shown control below `container` that sticks out of its own container
// or overlaps a shown sibling by more than their shared edge pixel, one line
// each; empty when the layout is sound.
QStringList LayoutFaults(const QWidget& container);
