// SPDX-License-Identifier: MIT
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

// A classic directory list: the path from the root down to the current
// folder, each one indented below the last, then the folder's subfolders.
// Opening an entry (double-click or Enter) reports the way to it from the
// current folder ("..", "../..", or a subfolder's name), bytes as on disk, so
// that no name is lost to decoding and no long path has to be spelled out.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The chain of folders of `path` (absolute, or "." when unknown), then the
    // given subfolders of the last, in any order, sorted, hidden ones too: a
    // game's folder often sits inside a hidden prefix. Each entry's tooltip is its full path; the
    // current folder ends up selected and in view.
    void ShowFolder(const std::string& path, const std::vector<std::string>& subfolderNames);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void folderOpened(const std::string& relativePath);

protected:
    // The nesting is shown by indentation alone; nothing here folds.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void ScrollToCurrentFolder();
};
