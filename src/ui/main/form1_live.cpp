// SPDX-License-Identifier: MIT
// The live list: the file list and the attributes follow the changes other
// programs make to the folder, quietly, keeping the selection and the
// scroll position.

#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <chrono>

#include "main/busy_work.h"
#include "main/folder_watch.h"
#include "main/form1.h"
#include "main/listed_map.h"
#include "main/pick_list.h"
#include "search/form3.h"
#include "viewer/form2.h"

namespace {

// How soon a refresh held up by a call on the folder looks again.
constexpr std::chrono::milliseconds kLookAgain{100};

bool SameNames(const std::vector<maps::MapEntry>& a, const std::vector<maps::MapEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const maps::MapEntry& x, const maps::MapEntry& y) { return x.fileName == y.fileName; });
}

}  // namespace

void Form1::StartFolderWatch()
{
    folderWatch_ = new FolderWatch(this);
    connect(folderWatch_, &FolderWatch::changed, this, &Form1::OnFolderChanged);
    catchUp_.setSingleShot(true);
    catchUp_.setInterval(kLookAgain);
    connect(&catchUp_, &QTimer::timeout, this, &Form1::CatchUp);
}

void Form1::FolderChanged()
{
    // The history's names are bare names of the folder they were made in.
    history_.Clear();
    UpdateEditMenu();
    ++folderVisits_;
    liveRefreshPending_ = false;
    folderWatch_->Watch(Folder());
}

void Form1::MapShown(const std::string& fileName)
{
    // A link is not watched: the watch would follow it, on the window's
    // thread, to wherever it leads, a mount that does not answer included.
    const std::vector<maps::MapEntry>& entries = fileList_->Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const maps::MapEntry& listed) { return listed.fileName == fileName; });
    const bool regular = entry != entries.end() && entry->type == maps::EntryType::RegularFile;
    folderWatch_->WatchMap(fileName, regular);
}

bool Form1::StillIn(const FolderVisit& visit) const
{
    return visit.number == folderVisits_ && visit.path == folderPath_;
}

bool Form1::LiveRefreshWaits() const
{
    return form2_->isVisible() || form3_->isVisible() || InResultsView() || BusyWork::Active() ||
           CallInTheWay();
}

bool Form1::CallInTheWay() const
{
    return WindowWaitsForCall() || FolderCallPending(folderPath_);
}

void Form1::OnFolderChanged()
{
    liveRefreshPending_ = true;
    CatchUp();
}

void Form1::CatchUp()
{
    if (!liveRefreshPending_)
        return;
    if (!LiveRefreshWaits())
        return LiveRefresh();
    // Nothing tells when a call ends, as closing a window does: look again.
    if (CallInTheWay())
        catchUp_.start();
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
    if (!answered) {
        // Once the folder answers again, the list catches up.
        liveRefreshPending_ = true;
        catchUp_.start();
    }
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
    const bool inView =
        row >= 0 && fileList_->viewport()->rect().intersects(fileList_->visualRect(fileList_->model()->index(row, 0)));
    const int kept = RowOfMap(listing->maps, selected);
    fileList_->SetEntries(std::move(listing->maps));
    const int selectedNow = kept >= 0 || row < 0 ? kept : row;
    SelectFileIndex(selectedNow);
    fileList_->verticalScrollBar()->setValue(scroll);
    // The list may have grown or shrunk before the map: one in view stays in
    // view, where the scroll position allows, without moving when it is in
    // view; one the user scrolled away from does not pull the list back.
    if (selectedNow >= 0 && inView)
        fileList_->scrollTo(fileList_->model()->index(selectedNow, 0), QAbstractItemView::EnsureVisible);
}
