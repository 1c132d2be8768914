// SPDX-License-Identifier: MIT
#include "main/folder_list.h"

#include <QDir>

#include <QByteArray>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "maps/maps.h"
#include "shared/file_names.h"
#include "shared/twips.h"

namespace {

constexpr int kRelativePathRole = Qt::UserRole;

std::string LevelsUp(std::size_t levels)
{
    std::string way;
    for (std::size_t i = 0; i < levels; ++i)
        way += i == 0 ? ".." : "/..";
    return levels == 0 ? std::string(".") : way;
}

}  // namespace

FolderList::FolderList(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    // Hidden, the header still reaches a screen reader, as its number unless named.
    setHeaderLabel(tr("Folder"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(Twips(120));
    setIconSize(QSize(Twips(180), Twips(180)));
    // Deep paths scroll sideways instead of being cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit folderOpened(item->data(0, kRelativePathRole).toByteArray().toStdString());
    });
}

void FolderList::ShowFolder(const std::string& path, const std::vector<std::string>& subfolderNames)
{
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const std::vector<maps::FolderStep> chain = maps::FolderChain(path);

    clear();
    QTreeWidgetItem* current = nullptr;
    for (std::size_t step = 0; step < chain.size(); ++step) {
        const QString text = DisplayFileName(chain[step].name);
        current = current ? new QTreeWidgetItem(current, {text}) : new QTreeWidgetItem(this, {text});
        current->setData(0, kRelativePathRole, QByteArray::fromStdString(LevelsUp(chain.size() - 1 - step)));
        current->setToolTip(0, QDir::toNativeSeparators(DisplayFileName(chain[step].path)));
        current->setIcon(0, openFolder);
    }

    std::vector<std::pair<QString, const std::string*>> subfolders;
    for (const std::string& name : subfolderNames)
        subfolders.emplace_back(DisplayFileName(name), &name);
    // As the user reads them, ignoring case; names that read alike (bytes
    // that are not UTF-8) by their bytes.
    std::sort(subfolders.begin(), subfolders.end(), [](const auto& a, const auto& b) {
        const int order = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : *a.second < *b.second;
    });
    for (const auto& [text, name] : subfolders) {
        auto* item = new QTreeWidgetItem(current, {text});
        item->setData(0, kRelativePathRole, QByteArray::fromStdString(*name));
        item->setToolTip(0, QDir::toNativeSeparators(DisplayFileName(maps::PathBelow(chain.back().path, *name))));
        item->setIcon(0, closedFolder);
    }

    expandAll();
    setCurrentItem(current);
    ScrollToCurrentFolder();
}

void FolderList::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    // Before the first showing the rows have no geometry to scroll by.
    ScrollToCurrentFolder();
}

// In a deep folder the current one is far down the chain and indented beyond
// the right edge: scroll sideways too, far enough to show its icon and name.
void FolderList::ScrollToCurrentFolder()
{
    QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    scrollToItem(current, QAbstractItemView::EnsureVisible);
    QScrollBar& sideways = *horizontalScrollBar();
    const int left = visualItemRect(current).left() + sideways.value();
    const int right = left + iconSize().width() + fontMetrics().horizontalAdvance(current->text(0))
                      + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    sideways.setValue(right <= viewport()->width() ? 0 : std::min(left - indentation() / 2, right - viewport()->width()));
}
