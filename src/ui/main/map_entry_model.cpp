// SPDX-License-Identifier: MIT
#include "main/map_entry_model.h"

#include <iterator>

#include "shared/file_names.h"

QModelIndex MapEntryModel::index(int row, int column, const QModelIndex& parent) const
{
    // The list is flat: a row out of range, a second column or a valid parent gives an invalid
    // index.
    const bool inRange = row >= 0 && static_cast<std::size_t>(row) < entries_->size() && column == 0;
    return inRange && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
}

int MapEntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_->size());
}

QVariant MapEntryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return DisplayFileName((*entries_)[static_cast<std::size_t>(index.row())].fileName);
    return {};
}

Qt::ItemFlags MapEntryModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void MapEntryModel::SetEntries(std::vector<maps::MapEntry> entries)
{
    beginResetModel();
    // A new vector, not the old one refilled: a reader holding SharedEntries keeps the list it was
    // given.
    entries_ = std::make_shared<std::vector<maps::MapEntry>>(std::move(entries));
    endResetModel();
}

void MapEntryModel::Append(std::vector<maps::MapEntry> entries)
{
    // Inserting no rows would announce a last row before the first, which Qt does not allow.
    if (entries.empty())
        return;
    // The new rows start at the old count: 3 entries added to 5 take rows 5 to 7.
    const int first = rowCount();
    // One insertion for all of them: a view lays itself out once.
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    std::vector<maps::MapEntry>& kept = Writable();
    if (kept.empty())
        kept = std::move(entries);
    else
        kept.insert(kept.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
}

void MapEntryModel::Rename(int row, const std::string& fileName)
{
    // The row is not checked here: the caller must pass one in range, as PickList::RenameRow does.
    Writable()[static_cast<std::size_t>(row)] = {fileName, maps::EntryType::Unknown};
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

std::vector<maps::MapEntry>& MapEntryModel::Writable()
{
    // The model's own hold counts as one, so a count of 2 means a reader still has the vector. The
    // model then moves to a copy, and the reader's list stays as it was.
    if (entries_.use_count() > 1)
        entries_ = std::make_shared<std::vector<maps::MapEntry>>(*entries_);
    return *entries_;
}
