#include "main/pick_list.h"

#include <QByteArray>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "shared/file_names.h"

PickList::PickList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &PickList::OnSelectionChanged);
}

void PickList::SetNames(const std::vector<std::string>& names)
{
    const QScopedValueRollback quiet(quiet_, true);
    clear();
    names_.clear();
    AppendNames(names);
}

void PickList::AppendNames(const std::vector<std::string>& names)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        texts << DisplayFileName(name);

    const QScopedValueRollback quiet(quiet_, true);
    // One insertion for the whole list rather than one per entry.
    addItems(texts);
    names_.insert(names_.end(), names.begin(), names.end());
}

void PickList::InsertName(int row, const std::string& name)
{
    const QScopedValueRollback quiet(quiet_, true);
    insertItem(row, DisplayFileName(name));
    names_.insert(names_.begin() + row, name);
}

void PickList::RemoveRow(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    delete takeItem(row);
    names_.erase(names_.begin() + row);
}

std::string PickList::NameAt(int row) const
{
    return row >= 0 && row < count() ? names_[static_cast<std::size_t>(row)] : std::string();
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
