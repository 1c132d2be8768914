// SPDX-License-Identifier: MIT
// The status commands, the results view and the refresh of the list in use.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <exception>

#include "main/busy_work.h"
#include "main/form1.h"
#include "main/folder_list.h"
#include "main/pick_list.h"
#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/warning.h"

void Form1::ChangeStatus(maps::MapStatus status)
{
    const std::string oldName = SelectedMapName();
    if (oldName.empty()) {
        ShowDisplayedStatus();
        Warn(NoMapSelectedMessage());
        return;
    }

    std::string newName;
    try {
        newName = maps::SetMapStatus(oldName, status);
    } catch (const std::exception& error) {
        // Nothing was renamed: the clicked option must not claim otherwise.
        ShowDisplayedStatus();
        Warn(FailureText(error, tr("Cannot rename map \"%1\"").arg(DisplayFileName(oldName))));
        return;
    }

    if (newName != oldName) {
        const QString verb = status == maps::MapStatus::Enabled ? tr("Enable") : tr("Disable");
        RecordChange(tr("%1 \"%2\"").arg(verb, DisplayFileName(oldName)), {{oldName, newName}});
    }
    if (InResultsView()) {
        const int row = list1_->SelectedRow();
        list1_->RemoveRow(row);
        list1_->InsertName(row, newName);
        SelectResultIndex(row);
    }
    ScreenCheck();
}

void Form1::ChangeAllStatus(maps::MapStatus status)
{
    const bool enabling = status == maps::MapStatus::Enabled;
    std::vector<maps::MapRename> made;
    try {
        BusyWork busy(this, enabling ? tr("Enabling every map...") : tr("Disabling every map..."), true);
        // Cancel stops between two renames; the undo covers those made.
        made = maps::SetAllStatusRenames(file1_->Names(), status, busy.Progress());
    } catch (const std::exception& error) {
        // Each map's failure is ignored inside: this is the run itself
        // failing, and the listing below shows how far it came.
        Warn(FailureText(error, tr("Cannot rename the maps of the folder \"%1\"").arg(DisplayFileName(folderPath_))));
    }
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    RecordChange(enabling ? tr("Enable All") : tr("Disable All"), std::move(made));
    ScreenCheck();
}

void Form1::ClearAllReferences()
{
    ClearResults();
    picture1_->hide();
    file1_->show();
    dir1_->show();
    drive1_->show();
    faMenu_->setEnabled(false);
    feMenu_->setEnabled(true);
    fdMenu_->setEnabled(true);
    fiMenu_->setEnabled(true);
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    SelectFileIndex(0);
    ScreenCheck();
    CatchUp();
}

void Form1::EnterResultsView(const QString& countCaption)
{
    label7_->setText(countCaption);
    // The panel covers the folder controls; hiding them keeps them out of
    // the focus order as well.
    file1_->hide();
    dir1_->hide();
    drive1_->hide();
    picture1_->show();
    picture1_->raise();
    faMenu_->setEnabled(true);
    feMenu_->setEnabled(false);
    fdMenu_->setEnabled(false);
    fiMenu_->setEnabled(false);
}

void Form1::ScreenCheck()
{
    if (InResultsView()) {
        const int row = list1_->SelectedRow();
        list1_->viewport()->update();
        picture1_->update();
        SelectResultIndex(row);
    } else {
        const int row = file1_->SelectedRow();
        RereadFileList();
        SelectFileIndex(row);
    }
}

void Form1::RereadFileList()
{
    const BusyWork busy(this, tr("Reading the folder..."), false);
    liveRefreshPending_ = false;
    if (std::optional<maps::FolderListing> listing = ListCurrentFolder())
        file1_->SetEntries(std::move(listing->maps));
}

void Form1::Warn(const QString& message)
{
    if (failuresIgnored_)
        return;
    ShowWarning(this, tr("Quellmir"), message);
}
