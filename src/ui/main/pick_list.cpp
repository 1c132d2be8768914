#include "main/pick_list.h"

#include <QByteArray>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "shared/file_names.h"

namespace {

// Most names are UTF-8 and their text gives the bytes back; only the others
// keep their bytes beside the text, which saves a second value per entry.
void KeepBytesIfNeeded(QListWidgetItem& item, const std::string& name)
{
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    if (item.text().toUtf8() != bytes)
        item.setData(Qt::UserRole, bytes);
}

QListWidgetItem* NameItem(const std::string& name)
{
    auto* item = new QListWidgetItem(DisplayFileName(name));
    KeepBytesIfNeeded(*item, name);
    return item;
}

}  // namespace

PickList::PickList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &PickList::OnSelectionChanged);
}

void PickList::SetNames(const std::vector<std::string>& names)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        texts << DisplayFileName(name);

    const QScopedValueRollback quiet(quiet_, true);
    clear();
    // One insertion for the whole list rather than one per entry.
    addItems(texts);
    // The bytes are never shown, so no view needs to hear of them; a
    // data-changed signal per entry would cost more than the entries.
    const QSignalBlocker silentModel(model());
    for (int row = 0; row < count(); ++row)
        KeepBytesIfNeeded(*item(row), names[static_cast<std::size_t>(row)]);
}

void PickList::InsertName(int row, const std::string& name)
{
    const QScopedValueRollback quiet(quiet_, true);
    insertItem(row, NameItem(name));
}

void PickList::RemoveRow(int row)
{
    const QScopedValueRollback quiet(quiet_, true);
    delete takeItem(row);
}

std::string PickList::NameAt(int row) const
{
    const QListWidgetItem* entry = item(row);
    if (!entry)
        return {};
    const QVariant bytes = entry->data(Qt::UserRole);
    return (bytes.isValid() ? bytes.toByteArray() : entry->text().toUtf8()).toStdString();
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
