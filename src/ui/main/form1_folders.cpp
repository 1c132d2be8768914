// Folder navigation: the file list's folder follows the directory list, and
// the process's current directory follows both.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <exception>

#include "main/form1.h"
#include "main/folder_list.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

void Form1::ChangeFolder(const QString& path)
{
    const std::string folder = QFile::encodeName(path).toStdString();
    maps::FolderListing listing;
    try {
        listing = maps::ListFolder(folder);
    } catch (const std::exception& error) {
        Warn(ErrorText(error));
        return;
    }
    if (!QDir::setCurrent(path)) {
        Warn(tr("Cannot change to the folder \"%1\".").arg(QDir::toNativeSeparators(path)));
        return;
    }
    folder_ = folder;
    file1_->SetNames(MapFileNames(listing));
    dir1_->ShowFolder(path, listing.subfolders);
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
