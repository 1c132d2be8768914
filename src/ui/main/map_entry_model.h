// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <vector>

#include "maps/maps.h"

// The entries of a list of map files, as the folder's reading gave them: a
// row costs its entry and nothing more, and its text is made only when a
// view asks for it, so a folder of a million maps is shown without a copy
// of its names in Qt's form. The text is the name decoded for showing; the
// name itself keeps its bytes. The entries can be shared with a reader that
// keeps them (the search window): a change then copies them first.
class MapEntryModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Asked for every row as a view lays itself out: checked in place.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::vector<maps::MapEntry>& Entries() const { return *entries_; }
    std::shared_ptr<const std::vector<maps::MapEntry>> SharedEntries() const { return entries_; }
    void SetEntries(std::vector<maps::MapEntry> entries);
    void Append(std::vector<maps::MapEntry> entries);
    // The entry at `row` takes another name, of no known type.
    void Rename(int row, const std::string& fileName);

private:
    // The entries, copied first if they are shared.
    std::vector<maps::MapEntry>& Writable();

    std::shared_ptr<std::vector<maps::MapEntry>> entries_ = std::make_shared<std::vector<maps::MapEntry>>();
};
