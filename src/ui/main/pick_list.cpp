#include "main/pick_list.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include "shared/file_names.h"

PickList::PickList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &PickList::OnSelectionChanged);
}

void PickList::SetEntries(std::vector<maps::MapEntry> entries)
{
    const QScopedValueRollback quiet(quiet_, true);
    clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const maps::MapEntry& entry : entries)
        texts << DisplayFileName(entry.fileName);
    // One insertion for the whole list rather than one per entry.
    addItems(texts);
    entries_ = std::move(entries);
}

void PickList::SetNames(const std::vector<std::string>& names)
{
    const QScopedValueRollback quiet(quiet_, true);
    clear();
    entries_.clear();
    AppendNames(names);
}

void PickList::AppendNames(const std::vector<std::string>& names)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) {
        texts << DisplayFileName(name);
        entries_.push_back({name, maps::EntryType::Unknown});
    }
    const QScopedValueRollback quiet(quiet_, true);
    addItems(texts);
}

void PickList::InsertName(int row, const std::string& name)
{
    const QScopedValueRollback quiet(quiet_, true);
    insertItem(row, DisplayFileName(name));
    entries_.insert(entries_.begin() + row, {name, maps::EntryType::Unknown});
}

void PickList::RemoveRow(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    delete takeItem(row);
    entries_.erase(entries_.begin() + row);
}

std::string PickList::NameAt(int row) const
{
    return row >= 0 && row < count() ? entries_[static_cast<std::size_t>(row)].fileName : std::string();
}

std::vector<std::string> PickList::Names() const
{
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const maps::MapEntry& entry : entries_)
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
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(row));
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
    QListWidget::mousePressEvent(event);
    // A press on the entry already selected changes no selection, yet it is
    // a pick all the same.
    if (hit.row() == before && SelectedRow() == before)
        emit picked(before);
}

void PickList::OnSelectionChanged()
{
    if (quiet_)
        return;
    const int row = SelectedRow();
    if (row >= 0)
        emit picked(row);
}
