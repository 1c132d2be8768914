// SPDX-License-Identifier: MIT
// The live list: the file list and the attributes follow the changes other
// programs make to the folder, quietly, keeping the selection and the
// scroll position.

#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "main/busy_work.h"
#include "main/folder_watch.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "search/form3.h"
#include "viewer/form2.h"

namespace {

bool SameNames(const std::vector<maps::MapEntry>& a, const std::vector<maps::MapEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const maps::MapEntry& x, const maps::MapEntry& y) { return x.fileName == y.fileName; });
}

std::string EnabledName(const std::string& fileName)
{
    return fileName.size() < 3 ? fileName : maps::NameForStatus(fileName, maps::MapStatus::Enabled);
}

// The row of the map that was selected: under its name, else under its
// other status's name (another program enabled or disabled it); -1 when gone.
int RowOf(const std::vector<maps::MapEntry>& entries, const std::string& selected)
{
    const auto named = [&](auto&& same) {
        const auto found = std::find_if(entries.begin(), entries.end(), same);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    };
    if (selected.empty())
        return -1;
    const int row = named([&](const maps::MapEntry& entry) { return entry.fileName == selected; });
    if (row >= 0)
        return row;
    return named([&](const maps::MapEntry& entry) { return EnabledName(entry.fileName) == EnabledName(selected); });
}

}  // namespace

void Form1::StartFolderWatch()
{
    folderWatch_ = new FolderWatch(this);
    connect(folderWatch_, &FolderWatch::changed, this, &Form1::OnFolderChanged);
}

void Form1::FolderChanged()
{
    // The history's names are bare names of the folder they were made in.
    history_.Clear();
    UpdateEditMenu();
    liveRefreshPending_ = false;
    folderWatch_->Watch(folderPath_);
}

void Form1::MapShown(const std::string& fileName)
{
    folderWatch_->WatchMap(fileName);
}

bool Form1::LiveRefreshWaits() const
{
    return form2_->isVisible() || form3_->isVisible() || InResultsView() || BusyWork::Active();
}

void Form1::OnFolderChanged()
{
    if (LiveRefreshWaits())
        liveRefreshPending_ = true;
    else
        LiveRefresh();
}

void Form1::CatchUp()
{
    if (liveRefreshPending_ && !LiveRefreshWaits())
        LiveRefresh();
}

void Form1::LiveRefresh()
{
    liveRefreshPending_ = false;
    // Nobody asked for this refresh: a map half written just now shows as
    // unreadable maps show, with no message.
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    // Nor does a folder that does not answer: as if already told.
    const QScopedValueRollback quiet(noAnswerTold_, true);
    bool answered = true;
    std::optional<maps::FolderListing> listing = ListCurrentFolder(answered);
    if (!listing)
        return;
    const int row = fileList_->SelectedRow();
    const std::string selected = fileList_->NameAt(row);
    if (SameNames(listing->maps, fileList_->Entries())) {
        // The program's own renames, or a map rewritten in place: the list
        // stays as it is, the attributes are read again.
        if (row >= 0)
            DisplayMap(selected);
        return;
    }
    const int scroll = fileList_->verticalScrollBar()->value();
    const int kept = RowOf(listing->maps, selected);
    fileList_->SetEntries(std::move(listing->maps));
    SelectFileIndex(kept >= 0 || row < 0 ? kept : row);
    fileList_->verticalScrollBar()->setValue(scroll);
}
