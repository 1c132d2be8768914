// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// On Linux Qt names a combo box by its current text, for a label beside it
// to say what it holds; one with no label beside it would be read as its
// value alone ("/"). This one is read by its accessible name, with its
// current text as its value, once NameComboBoxesByTheirAccessibleName has
// run (after QApplication, before any window is built).
class NamedComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

void NameComboBoxesByTheirAccessibleName();
