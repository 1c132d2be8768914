// SPDX-License-Identifier: MIT
#include "widgets.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

QString AccessibleText(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        qFatal("%s offers no text to assistive technology", qPrintable(widget.objectName()));
    return text->text(0, text->characterCount());
}

void OpenFolderEntry(QTreeWidget& dir1, QTreeWidgetItem* item)
{
    dir1.setFocus();
    dir1.setCurrentItem(item);
    QTest::keyClick(&dir1, Qt::Key_Return);
}
