// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>
#include <memory>
#include <string>
#include <vector>

#include "maps/maps.h"

class MapEntryModel;

// A list whose entries are map files: each shows the name readably and keeps
// its bytes as on disk, with the type the folder's reading gave it. It reports every pick by the user (a click, also
// on the entry already selected, or a move with the keyboard) once, while
// selecting a row in code reports nothing, so the caller decides when its
// handler runs. A long entry is cut in the middle, so its extension, which is
// the map's status, stays in view; its tooltip is the whole name. Once picked,
// an entry stays selected until another is: Ctrl does not take it away.
class PickList : public QListView {
    Q_OBJECT

public:
    explicit PickList(QWidget* parent = nullptr);

    // Replace every entry in one go, with nothing selected.
    void SetEntries(std::vector<maps::MapEntry> entries);
    void SetNames(const std::vector<std::string>& names);
    // Adds entries, of no known type, at the end in one go.
    void AppendNames(const std::vector<std::string>& names);
    // The entry at `row` takes another name, of no known type.
    void RenameRow(int row, const std::string& name);
    int count() const;
    std::string NameAt(int row) const;
    const std::vector<maps::MapEntry>& Entries() const;
    // The entries, for a reader that keeps them without a copy.
    std::shared_ptr<const std::vector<maps::MapEntry>> SharedEntries() const;
    std::vector<std::string> Names() const;

    // The selected row, or -1.
    int SelectedRow() const;
    // Selects the row, or nothing when it is out of range, without reporting.
    void SelectRowQuietly(int row);

    // Entries no wider than the list, cut to fit, for a list of one column
    // that would otherwise scroll sideways instead of cutting them.
    void FitEntriesToWidth();

signals:
    void picked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void OnSelectionChanged();

    bool quiet_ = false;
    MapEntryModel* entries_ = nullptr;
};
