// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

// A value of the attributes panel: it shows what the map gives, in full in
// its tooltip, and a screen reader reads it as its caption and the value
// ("Terrain: Snow").
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    // `caption` as the label beside it reads, colon included.
    ValueLabel(QString caption, QWidget* parent);

    void Show(const QString& value);

private:
    QString caption_;
};
