// SPDX-License-Identifier: MIT
#include "main/etched_line.h"

#include <QPainter>

// Fills the whole widget with one flat colour, chosen by its part and looked up from the palette
// at every paint, so no colour is cached.
EtchedLine::EtchedLine(Part part, QWidget* parent)
    : QWidget(parent), part_(part)
{
}

QColor EtchedLine::Colour() const
{
    const QPalette& colours = palette();
    // Equal lightness counts as light, which gives the fixed grey and white.
    const bool dark = colours.color(QPalette::Window).lightness() < colours.color(QPalette::WindowText).lightness();
    if (part_ == Part::Shadow)
        return dark ? colours.color(QPalette::Dark) : QColor(0x80, 0x80, 0x80);
    return dark ? colours.color(QPalette::Light) : QColor(Qt::white);
}

void EtchedLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Colour());
}
