// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

// One of the two lines of an etched separator: the shadow line with the
// highlight line a pixel below and to the right of it. In a light palette
// they are grey and white; in a dark one (window darker than text) white
// would be a bright bar, so they take the palette's dark and light colours.
class EtchedLine : public QWidget {
public:
    enum class Part { Shadow, Highlight };

    EtchedLine(Part part, QWidget* parent);

    // The colour the line is drawn in under its current palette.
    QColor Colour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Part part_;
};
