// SPDX-License-Identifier: MIT
#include "main/value_label.h"

#include <utility>

// Starts with the caption alone as accessible name; Show() rebuilds it from caption and value each
// time.
ValueLabel::ValueLabel(QString caption, QWidget* parent) : QLabel(parent), caption_(std::move(caption))
{
    setAccessibleName(caption_);
}

void ValueLabel::Show(const QString& value)
{
    setText(value);
    setToolTip(value);
    setAccessibleName(caption_ + ' ' + value);
}
