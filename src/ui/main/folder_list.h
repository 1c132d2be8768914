#pragma once

#include <QTreeWidget>

// A classic directory list: the path from the root down to the current
// folder, each one indented below the last, then the folder's subfolders.
// Opening an entry (double-click or Enter) reports its path.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    void ShowFolder(const QString& path);

signals:
    void folderOpened(const QString& path);

protected:
    // The nesting is shown by indentation alone; nothing here folds.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};
