// SPDX-License-Identifier: MIT
// Undo and redo of the status changes: each reverses, or makes again,
// exactly the renames a command made, as a whole or not at all.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <exception>
#include <map>
#include <optional>

#include "main/busy_work.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

namespace {

// A caption's "&" marks an access key; one from a file name must show as it is.
QString MenuText(const QString& format, const QString& what)
{
    // Doubling turns "Sand & Sea" into "Sand && Sea", which a menu draws with one "&". Only the
    // inserted text is escaped, so the access key in the format itself keeps working.
    return format.arg(QString(what).replace('&', "&&"));
}

}  // namespace

void Form1::BuildEditMenu()
{
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName("E_Menu");
    undoAction_ = editMenu->addAction(tr("&Undo"));
    undoAction_->setObjectName("EU_Menu");
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = editMenu->addAction(tr("&Redo"));
    redoAction_->setObjectName("ER_Menu");
    redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, this, [this] { UndoOrRedo(true); });
    connect(redoAction_, &QAction::triggered, this, [this] { UndoOrRedo(false); });
    // Sets the first captions and the enabled state from the history, so an entry with no step
    // behind it starts out disabled.
    UpdateEditMenu();
}

// The caption is stored with the renames: it labels the menu entry, and LateUndoOrRedo compares it
// to recognise its step again.
void Form1::RecordChange(const QString& what, std::vector<maps::MapRename> renames)
{
    history_.Record({what, std::move(renames)});
    UpdateEditMenu();
}

void Form1::UpdateEditMenu()
{
    const StatusHistory::Step* undo = history_.NextUndo();
    const StatusHistory::Step* redo = history_.NextRedo();
    undoAction_->setText(undo ? MenuText(tr("&Undo %1"), undo->what) : tr("&Undo"));
    undoAction_->setEnabled(undo != nullptr);
    redoAction_->setText(redo ? MenuText(tr("&Redo %1"), redo->what) : tr("&Redo"));
    redoAction_->setEnabled(redo != nullptr);
}

namespace {

// What an undo or redo did in the folder.
struct UndoRun {
    std::optional<maps::InterruptedChange> takenBack;
    // Stays false when an interrupted change was taken back instead, or when the renames were not
    // completed; the history then does not move.
    bool done = false;
};

// An empty optional and a recovery that found nothing both count as nothing. These are the same
// three tests by which ShowTakenBack decides whether to speak, so a step is held back exactly when
// the user is told why.
bool TookBackAnything(const std::optional<maps::InterruptedChange>& change)
{
    return change && (!change->undone.empty() || !change->kept.empty() || change->temporariesRemoved > 0);
}

}  // namespace

// The history moves only after the folder reports the renames as done. An exception, a missing
// answer or an incomplete run leaves the step where it was, ready for another try.
void Form1::UndoOrRedo(bool undo)
{
    const StatusHistory::Step* step = undo ? history_.NextUndo() : history_.NextRedo();
    if (!step)
        return;
    // Caption and renames are copied because the step points into the history, and ShowTakenBack
    // below may record a new change there.
    const QString what = step->what;
    // For a step that renamed A to B, an undo asks for B to A, while a redo asks for A to B again.
    const std::vector<maps::MapRename> renames = undo ? maps::Reversed(step->renames) : step->renames;
    std::optional<UndoRun> run;
    try {
        BusyWork busy(this, undo ? tr("Undoing %1...").arg(what) : tr("Redoing %1...").arg(what), true);
        // As a whole: a Cancel, or the window giving the call up, gives back
        // what was renamed, and the step stays to be tried again.
        run = CallForResult(
            folderPath_,
            [folder = Folder(), renames, shown = RenamesShown(busy)](CallProgress& progress) {
                const std::shared_ptr<const maps::OpenFolder> open = FolderToCall(folder);
                UndoRun made{maps::RecoverInterruptedChange(*open), false};
                // A killed change taken back comes first: the step waits for the next click.
                if (TookBackAnything(made.takenBack))
                    return made;
                made.done = maps::RenameAsWhole(*open, maps::RenameRun{{}, renames, false, {}}, shown.For(progress));
                return made;
            },
            [window = QPointer<Form1>(this), visit = Visit(), undo, what](UndoRun late) {
                // The pointer is null once the window is destroyed, and StillIn turns down an
                // answer for a folder the window has since left.
                if (!window || !window->StillIn(visit))
                    return;
                window->ShowTakenBack(late.takenBack);
                if (!TookBackAnything(late.takenBack))
                    window->LateUndoOrRedo(visit, undo, what, late.done);
            });
    } catch (const std::exception& error) {
        Warn((undo ? tr("Cannot undo %1. %2") : tr("Cannot redo %1. %2")).arg(what, ErrorText(error)));
        return;
    }
    // No result means the call was given up, not that it failed: the renames may still finish, and
    // the late handler above then settles the history.
    if (!run) {
        WarnNoAnswer(folderPath_);
        return;
    }
    ShowTakenBack(run->takenBack);
    if (!run->done)
        return;
    if (undo)
        history_.Undone();
    else
        history_.Redone();
    UpdateEditMenu();
    // Must come before ScreenCheck, which in the results view repaints the entries without reading
    // names from the folder. The renames already run in the direction just made, so they apply as
    // they are.
    if (InResultsView())
        RenameResultEntries(renames);
    ScreenCheck();
}

void Form1::LateUndoOrRedo(const FolderVisit& visit, bool undo, const QString& what, bool done)
{
    if (!StillIn(visit))
        return;
    if (done) {
        // The step is looked up afresh, since no pointer is carried over from the call that was
        // given up.
        const StatusHistory::Step* step = undo ? history_.NextUndo() : history_.NextRedo();
        // Nothing else changed the folder's history meanwhile: the folder was the call's.
        if (step && step->what == what) {
            // The entries are renamed while the step is still the next one; the history moves on
            // afterwards, as the step pointer belongs to it.
            if (InResultsView())
                RenameResultEntries(undo ? maps::Reversed(step->renames) : step->renames);
            if (undo)
                history_.Undone();
            else
                history_.Redone();
            UpdateEditMenu();
        }
    }
    Warn(done ? (undo ? tr("The folder \"%1\" answered again, and the undo of %2 was finished.")
                      : tr("The folder \"%1\" answered again, and the redo of %2 was finished."))
                    .arg(DisplayFileName(visit.path), what)
              : (undo ? tr("The folder \"%1\" answered again, and the undo of %2 was taken back as a whole: "
                           "nothing was renamed.")
                      : tr("The folder \"%1\" answered again, and the redo of %2 was taken back as a whole: "
                           "nothing was renamed."))
                    .arg(DisplayFileName(visit.path), what));
    // Set after the message above, because Warn says nothing while this flag is true. From here to
    // the return, Warn stays silent during the refresh.
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    ScreenCheck();
}

void Form1::RenameResultEntries(const std::vector<maps::MapRename>& renames)
{
    // Looking each row up once by its old name keeps chained renames apart: with A to B and B to
    // C, row A becomes B and is not carried on to C.
    std::map<std::string, std::string> newNames;
    for (const maps::MapRename& rename : renames)
        newNames[rename.from] = rename.to;
    const int selected = resultsList_->SelectedRow();
    for (int row = 0; row < resultsList_->count(); ++row) {
        const auto renamed = newNames.find(resultsList_->NameAt(row));
        if (renamed == newNames.end())
            continue;
        resultsList_->RenameRow(row, renamed->second);
    }
    // Puts the selection back on the same row without emitting picked; a row of -1 clears the
    // selection.
    resultsList_->SelectRowQuietly(selected);
}
