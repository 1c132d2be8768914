// Folder navigation: the directory list, the drive list and the file list's
// folder.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <exception>

#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

void Form1::ChangeFolder(const QString& path)
{
    const std::string folder = QFile::encodeName(path).toStdString();
    std::vector<std::string> names;
    try {
        names = maps::ListMapFiles(folder);
    } catch (const std::exception& error) {
        Warn(ErrorText(error));
        return;
    }
    if (!QDir::setCurrent(path)) {
        Warn(tr("Cannot change to the folder \"%1\".").arg(QDir::toNativeSeparators(path)));
        return;
    }
    folder_ = folder;
    file1_->SetNames(names);
    ShowFolderInDirList(path);
}

// The path from the root down to the folder, then the folder's subfolders.
void Form1::ShowFolderInDirList(const QString& path)
{
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto makeItem = [](QTreeWidgetItem* parent, const QString& text, const QString& itemPath,
                             const QIcon& icon) {
        auto* item = new QTreeWidgetItem(parent, {text});
        item->setData(0, Qt::UserRole, itemPath);
        item->setIcon(0, icon);
        return item;
    };

    QStringList chain;
    for (QDir dir(QDir::cleanPath(QDir(path).absolutePath()));; ) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }

    dir1_->clear();
    auto* current = new QTreeWidgetItem(dir1_, {QDir::toNativeSeparators(chain.first())});
    current->setData(0, Qt::UserRole, chain.first());
    current->setIcon(0, openFolder);
    for (qsizetype i = 1; i < chain.size(); ++i)
        current = makeItem(current, QDir(chain[i]).dirName(), chain[i], openFolder);

    const QDir folder(chain.last());
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        makeItem(current, name, folder.filePath(name), closedFolder);

    dir1_->expandAll();
    dir1_->setCurrentItem(current);
    dir1_->scrollToItem(current);
}

void Form1::FillDriveList()
{
    const QString currentRoot = QStorageInfo(QDir::currentPath()).rootPath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        drive1_->addItem(QDir::toNativeSeparators(volume.rootPath()));
        if (volume.rootPath() == currentRoot)
            drive1_->setCurrentIndex(drive1_->count() - 1);
    }
}
