// SPDX-License-Identifier: MIT
// The status commands, the results view and the refresh of the list in use.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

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
    struct Renamed {
        std::optional<maps::InterruptedChange> takenBack;
        std::string newName;
    };
    std::optional<Renamed> renamed;
    try {
        renamed = CallForResult(folderPath_, [folder = Folder(), oldName, status](CallProgress& progress) {
            const std::shared_ptr<const maps::OpenFolder> open = FolderToCall(folder);
            Renamed done{maps::RecoverInterruptedChange(*open), oldName};
            // The window that gave the call up shows the option as it was: no rename behind it.
            if (!progress.GivenUp())
                done.newName = maps::SetMapStatus(*open, oldName, status);
            return done;
        }, [window = QPointer<Form1>(this), visit = Visit()](Renamed late) {
            if (window && window->StillIn(visit))
                window->ShowTakenBack(late.takenBack);
        });
    } catch (const std::exception& error) {
        // Nothing was renamed: the clicked option must not claim otherwise.
        ShowDisplayedStatus();
        Warn(FailureText(error, tr("Cannot rename map \"%1\"").arg(DisplayFileName(oldName))));
        return;
    }
    if (!renamed) {
        // Whether the rename went through shows at the next listing.
        ShowDisplayedStatus();
        WarnNoAnswer(folderPath_);
        return;
    }
    ShowTakenBack(renamed->takenBack);
    const std::optional<std::string> newName = renamed->newName;

    if (newName != oldName) {
        const QString name = DisplayFileName(oldName);
        RecordChange(status == maps::MapStatus::Enabled ? tr("Enable \"%1\"").arg(name) : tr("Disable \"%1\"").arg(name),
                     {{oldName, *newName}});
    }
    if (InResultsView()) {
        const int row = resultsList_->SelectedRow();
        resultsList_->RenameRow(row, *newName);
        SelectResultIndex(row);
    }
    ScreenCheck();
}

void Form1::ChangeAllStatus(maps::MapStatus status)
{
    const bool enabling = status == maps::MapStatus::Enabled;
    const QString what = enabling ? tr("Enable All") : tr("Disable All");
    std::vector<maps::MapRename> made;
    std::optional<maps::InterruptedChange> takenBack;
    bool answered = true;
    try {
        BusyWork busy(this, enabling ? tr("Enabling every map...") : tr("Disabling every map..."), true);
        // Each rename is progress: a long run over thousands of maps goes on
        // to its end, only a rename that stalls gives up. Cancel stops
        // between two renames; the undo covers those made.
        using Run = std::pair<std::optional<maps::InterruptedChange>, std::vector<maps::MapRename>>;
        std::optional<Run> run = CallForResult(
            folderPath_,
            [folder = Folder(), names = fileList_->Names(), status, shown = RenamesShown(busy)](CallProgress& progress) {
                const std::shared_ptr<const maps::OpenFolder> open = FolderToCall(folder);
                Run done{maps::RecoverInterruptedChange(*open), {}};
                done.second = maps::SetAllStatusRenames(*open, names, status, shown.For(progress));
                return done;
            },
            [window = QPointer<Form1>(this), visit = Visit(), what](Run late) {
                if (window)
                    window->LateChangeAll(visit, what, late.first, std::move(late.second));
            });
        answered = run.has_value();
        if (run) {
            takenBack = std::move(run->first);
            made = std::move(run->second);
        }
    } catch (const std::exception& error) {
        // Each map's failure is ignored inside: this is the run itself
        // failing, and the listing below shows how far it came.
        Warn(FailureText(error, tr("Cannot rename the maps of the folder \"%1\"").arg(DisplayFileName(folderPath_))));
    }
    if (!answered) {
        WarnNoAnswer(folderPath_);
        return;
    }
    ShowTakenBack(takenBack);
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    RecordChange(what, std::move(made));
    ScreenCheck();
}

void Form1::LateChangeAll(const FolderVisit& visit, const QString& what,
                          const std::optional<maps::InterruptedChange>& takenBack, std::vector<maps::MapRename> made)
{
    if (!StillIn(visit))
        return;
    ShowTakenBack(takenBack);
    RecordChange(what, std::move(made));
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    const QScopedValueRollback quiet(noAnswerTold_, true);
    ScreenCheck();
}

void Form1::ClearAllReferences()
{
    ClearResults();
    resultsPanel_->hide();
    fileList_->show();
    folderList_->show();
    driveList_->show();
    clearReferencesAction_->setEnabled(false);
    enableAllAction_->setEnabled(true);
    disableAllAction_->setEnabled(true);
    importAction_->setEnabled(true);
    importFolderAction_->setEnabled(true);
    EnableSetsMenu(true);
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    SelectFileIndex(0);
    ScreenCheck();
    CatchUp();
}

void Form1::EnterResultsView(const QString& countCaption)
{
    resultsCount_->setText(countCaption);
    // The panel covers the folder controls; hiding them keeps them out of
    // the focus order as well.
    fileList_->hide();
    folderList_->hide();
    driveList_->hide();
    resultsPanel_->show();
    resultsPanel_->raise();
    clearReferencesAction_->setEnabled(true);
    enableAllAction_->setEnabled(false);
    disableAllAction_->setEnabled(false);
    importAction_->setEnabled(false);
    importFolderAction_->setEnabled(false);
    EnableSetsMenu(false);
}

void Form1::ScreenCheck()
{
    if (InResultsView()) {
        const int row = resultsList_->SelectedRow();
        resultsList_->viewport()->update();
        resultsPanel_->update();
        SelectResultIndex(row);
    } else {
        const int row = fileList_->SelectedRow();
        // A folder that did not answer is not asked again for the map.
        if (RereadFileList())
            SelectFileIndex(row);
    }
}

bool Form1::RereadFileList()
{
    BusyWork busy(this, tr("Reading the folder..."), false);
    liveRefreshPending_ = false;
    bool answered = true;
    if (std::optional<maps::FolderListing> listing = ListCurrentFolder(answered, &busy))
        fileList_->SetEntries(std::move(listing->maps));
    return answered;
}

void Form1::Warn(const QString& message)
{
    if (failuresIgnored_)
        return;
    ShowWarning(this, tr("Quellmir"), message);
}

// Once a command: its later steps (the refresh after a rename, the display
// after a refresh) find the folder still pending and would say it again.
void Form1::WarnNoAnswer(const std::string& folderPath)
{
    TellNoAnswer(FolderDoesNotAnswer(folderPath));
}

void Form1::TellNoAnswer(const QString& message)
{
    if (noAnswerTold_)
        return;
    ShowWarning(this, tr("Quellmir"), message);
    noAnswerTold_ = true;
    QTimer::singleShot(0, this, [this] { noAnswerTold_ = false; });
}
