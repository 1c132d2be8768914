// SPDX-License-Identifier: MIT
#include "main/pick_list.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "main/map_entry_model.h"

namespace {

// Lays each entry out no wider than the list's viewport, so the view cuts it
// with its elide mode rather than letting it run past the edge.
class ViewportWideDelegate : public QStyledItemDelegate {
public:
    explicit ViewportWideDelegate(QListView& list)
        : QStyledItemDelegate(&list), list_(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return {std::min(hint.width(), list_.viewport()->width()), hint.height()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem fitted = option;
        fitted.rect.setRight(std::min(option.rect.right(), list_.viewport()->rect().right()));
        QStyledItemDelegate::paint(painter, fitted, index);
    }

private:
    QListView& list_;
};

}  // namespace

PickList::PickList(QWidget* parent)
    : QListView(parent), entries_(new MapEntryModel(this))
{
    setModel(entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One entry's size stands for all: laying out a million entries asks
    // for no entry's text.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &PickList::OnSelectionChanged);
}

void PickList::FitEntriesToWidth()
{
    setItemDelegate(new ViewportWideDelegate(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PickList::SetEntries(std::vector<maps::MapEntry> entries)
{
    const QScopedValueRollback quiet(quiet_, true);
    entries_->SetEntries(std::move(entries));
}

void PickList::SetNames(const std::vector<std::string>& names)
{
    SetEntries({});
    AppendNames(names);
}

void PickList::AppendNames(const std::vector<std::string>& names)
{
    std::vector<maps::MapEntry> added;
    added.reserve(names.size());
    for (const std::string& name : names)
        added.push_back({name, maps::EntryType::Unknown});
    const QScopedValueRollback quiet(quiet_, true);
    entries_->Append(std::move(added));
}

void PickList::RenameRow(int row, const std::string& name)
{
    if (row >= 0 && row < count())
        entries_->Rename(row, name);
}

int PickList::count() const
{
    return entries_->rowCount();
}

std::string PickList::NameAt(int row) const
{
    return row >= 0 && row < count() ? Entries()[static_cast<std::size_t>(row)].fileName : std::string();
}

const std::vector<maps::MapEntry>& PickList::Entries() const
{
    return entries_->Entries();
}

std::shared_ptr<const std::vector<maps::MapEntry>> PickList::SharedEntries() const
{
    return entries_->SharedEntries();
}

std::vector<std::string> PickList::Names() const
{
    std::vector<std::string> names;
    names.reserve(Entries().size());
    for (const maps::MapEntry& entry : Entries())
        names.push_back(entry.fileName);
    return names;
}

int PickList::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void PickList::SelectRowQuietly(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    if (row >= 0 && row < count()) {
        const QModelIndex index = entries_->index(row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else {
        clearSelection();
    }
}

void PickList::mousePressEvent(QMouseEvent* event)
{
    // A press beside the entries would clear the selection while the
    // attributes still show the map: entries stay selected until another is.
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (!hit.isValid())
        return;
    const int before = SelectedRow();
    QListView::mousePressEvent(event);
    // A press on the entry already selected changes no selection, yet it is
    // a pick all the same.
    if (hit.row() == before && SelectedRow() == before)
        emit picked(before);
}

// The tooltip is the entry's whole name, shown while the pointer stays on
// that entry.
bool PickList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex hit = indexAt(help->pos());
        if (hit.isValid())
            QToolTip::showText(help->globalPos(), hit.data().toString(), viewport(), visualRect(hit));
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // Ctrl+click and Ctrl+Space toggle; here they select, as a plain pick does.
    if (command & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void PickList::OnSelectionChanged()
{
    if (quiet_)
        return;
    const int row = SelectedRow();
    if (row >= 0)
        emit picked(row);
}
