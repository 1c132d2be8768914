// SPDX-License-Identifier: MIT
#include "widgets.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

// Reads and drives widgets for the tests: texts come from the display role, positions from the
// view's own layout, and input goes in as events. The row helpers need a list with a model and
// look at its first column.
QStringList Entries(const QListView& list)
{
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts << EntryText(list, row);
    return texts;
}

QString EntryText(const QListView& list, int row)
{
    return list.model()->index(row, 0).data(Qt::DisplayRole).toString();
}

QRect RowRect(const QListView& list, int row)
{
    return list.visualRect(list.model()->index(row, 0));
}

int SelectedRow(const QListView& list)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ClickRow(QListView& list, int row)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(list, row).center());
}

QString ToolTipAt(QWidget& widget, QPoint point)
{
    QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
    // sendEvent returns after delivery, so there is no hover delay to wait for.
    QCoreApplication::sendEvent(&widget, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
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
    // Return acts on the current item, so the item is made current before the key is sent.
    dir1.setCurrentItem(item);
    QTest::keyClick(&dir1, Qt::Key_Return);
}
