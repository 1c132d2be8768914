// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QtGlobal>

class QListView;
class QPoint;
class QRect;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

// A control of a window by its objectName; a missing one ends the run, since
// every check on it would be meaningless.
template <typename T>
T* Child(const QObject& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s", qPrintable(window.objectName()), name);
    return child;
}

// The entries' texts as the list shows them.
QStringList Entries(const QListView& list);
// The text the list shows for the row.
QString EntryText(const QListView& list, int row);
// Where the row is drawn, in the list's viewport.
QRect RowRect(const QListView& list, int row);
// The selected row, or -1.
int SelectedRow(const QListView& list);
// A user's click on the row.
void ClickRow(QListView& list, int row);
// The tooltip a hover over the point of the widget shows.
QString ToolTipAt(QWidget& widget, QPoint point);
// Opens the entry of the directory list as a user does, with Enter.
void OpenFolderEntry(QTreeWidget& dir1, QTreeWidgetItem* item);

// The whole text a control offers to assistive technology, as a screen
// reader would read it.
QString AccessibleText(QWidget& widget);
