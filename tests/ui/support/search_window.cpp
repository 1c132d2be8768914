// SPDX-License-Identifier: MIT
#include "search_window.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

#include "widgets.h"

// Sets the pattern and the choice at once but queues the click on Command1, so both are in place
// when the event loop delivers it.
void StartSearch(QWidget& search, const QString& pattern, bool allMatches)
{
    Child<QLineEdit>(search, "Text1")->setText(pattern);
    Child<QRadioButton>(search, allMatches ? "Option2" : "Option1")->click();
    QMetaObject::invokeMethod(Child<QPushButton>(search, "Command1"), &QPushButton::click, Qt::QueuedConnection);
}
