// SPDX-License-Identifier: MIT
// Undo and redo of the status changes: each reverses, or makes again,
// exactly the renames a command made, as a whole or not at all.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <exception>
#include <map>

#include "main/busy_work.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

namespace {

// A caption's "&" marks an access key; one from a file name must show as it is.
QString MenuText(const QString& format, const QString& what)
{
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
    UpdateEditMenu();
}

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

void Form1::UndoOrRedo(bool undo)
{
    if (!(undo ? history_.NextUndo() : history_.NextRedo()))
        return;
    try {
        ShowTakenBack(maps::RecoverInterruptedChange());
    } catch (const std::exception& error) {
        Warn((undo ? tr("Cannot undo %1. %2") : tr("Cannot redo %1. %2"))
                 .arg((undo ? history_.NextUndo() : history_.NextRedo())->what, ErrorText(error)));
        return;
    }
    // The take-back may have added a step of its own: that one comes first.
    const StatusHistory::Step* step = undo ? history_.NextUndo() : history_.NextRedo();
    if (!step)
        return;
    const QString what = step->what;
    const std::vector<maps::MapRename> renames = undo ? maps::Reversed(step->renames) : step->renames;
    bool done = false;
    try {
        BusyWork busy(this, undo ? tr("Undoing %1...").arg(what) : tr("Redoing %1...").arg(what), true);
        // A Cancel gives back what was renamed: the step stays to be tried again.
        done = maps::RenameAsWhole(renames, busy.Progress());
    } catch (const std::exception& error) {
        Warn((undo ? tr("Cannot undo %1. %2") : tr("Cannot redo %1. %2")).arg(what, ErrorText(error)));
        return;
    }
    if (!done)
        return;
    if (undo)
        history_.Undone();
    else
        history_.Redone();
    UpdateEditMenu();
    if (InResultsView())
        RenameResultEntries(renames);
    ScreenCheck();
}

void Form1::RenameResultEntries(const std::vector<maps::MapRename>& renames)
{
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
    resultsList_->SelectRowQuietly(selected);
}
