#include "main/folder_list.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QStyle>

#include "shared/twips.h"

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

FolderList::FolderList(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(Twips(120));
    setIconSize(QSize(Twips(180), Twips(180)));
    // Deep paths scroll sideways instead of being cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit folderOpened(item->data(0, kPathRole).toString()); });
}

void FolderList::ShowFolder(const QString& path, const std::vector<std::string>& subfolderNames)
{
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList chain;
    for (QDir dir(QDir::cleanPath(QDir(path).absolutePath()));;) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }

    clear();
    QTreeWidgetItem* current = nullptr;
    for (const QString& step : chain) {
        const QString text = current ? QDir(step).dirName() : QDir::toNativeSeparators(step);
        current = current ? new QTreeWidgetItem(current, {text}) : new QTreeWidgetItem(this, {text});
        current->setData(0, kPathRole, step);
        current->setIcon(0, openFolder);
    }

    const QDir folder(chain.last());
    QStringList subfolders;
    for (const std::string& name : subfolderNames)
        if (name[0] != '.')
            subfolders << QFile::decodeName(QByteArray::fromStdString(name));
    subfolders.sort(Qt::CaseInsensitive);
    for (const QString& name : subfolders) {
        auto* item = new QTreeWidgetItem(current, {name});
        item->setData(0, kPathRole, folder.filePath(name));
        item->setIcon(0, closedFolder);
    }

    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}
