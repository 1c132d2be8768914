#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

// A classic directory list: the path from the root down to the current
// folder, each one indented below the last, then the folder's subfolders.
// Opening an entry (double-click or Enter) reports its path.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The path's chain of folders, then the given subfolders of the last,
    // hidden ones left out.
    void ShowFolder(const QString& path, const std::vector<std::string>& subfolderNames);

signals:
    void folderOpened(const QString& path);

protected:
    // The nesting is shown by indentation alone; nothing here folds.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};
