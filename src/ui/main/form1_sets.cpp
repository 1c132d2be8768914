// SPDX-License-Identifier: MIT
// Sets of enabled maps: the Sets menu, saving a set and applying one.

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include "main/apply_set_dialog.h"
#include "main/busy_work.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "main/sets_folder.h"
#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/warning.h"

namespace {

// A set's name in a caption, where "&" marks an access key.
QString Escaped(const QString& text)
{
    // Works on a copy, so the name kept for reading the set stays as it is. "A&B" becomes "A&&B",
    // which the menu draws as "A&B".
    return QString(text).replace('&', "&&");
}

// Access keys 1 to 9 for the first nine sets.
QString EntryText(int index, const QString& name)
{
    // Index 0 with "Duel" gives "&1 Duel", index 9 just "Duel". The number is filled in first, so
    // a "%1" within the name is left alone.
    return index < 9 ? QString("&%1 %2").arg(index + 1).arg(Escaped(name)) : Escaped(name);
}

// The current folder's own name, which a new set is offered.
QString FolderName(const std::string& folderPath)
{
    const std::vector<maps::FolderStep> chain = maps::FolderChain(folderPath);
    const QString name = chain.empty() ? QString() : DisplayFileName(chain.back().name);
    // The root or an unknown path gives no usable name; the empty text just leaves the dialog's
    // field blank.
    return name.contains('/') || name == "." ? QString() : name;
}

}  // namespace

void Form1::BuildSetsMenu()
{
    // After the program's own menus, before Help.
    setsMenu_ = menuBar()->addMenu(tr("Se&ts"));
    setsMenu_->setObjectName("T_Menu");
    saveSetAction_ = setsMenu_->addAction(tr("&Save Set As..."));
    saveSetAction_->setObjectName("TS_Menu");
    saveSetAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // FillSetsMenu inserts the sets before this separator, so the pointer must be set before the
    // menu first opens.
    setsEnd_ = setsMenu_->addSeparator();
    setsEnd_->setObjectName("Sep3");
    QAction* openFolder = setsMenu_->addAction(tr("&Open Sets Folder"));
    openFolder->setObjectName("TO_Menu");
    connect(saveSetAction_, &QAction::triggered, this, [this] {
        SaveSetAs();
        ComeBackFromDialog();
    });
    connect(openFolder, &QAction::triggered, this, [this] {
        QString error;
        if (!sets_folder::Show(error))
            Warn(error);
    });
    // The folder changes behind the program's back (quellmir-cli save, a
    // file manager): it is read each time the menu opens.
    connect(setsMenu_, &QMenu::aboutToShow, this, &Form1::FillSetsMenu);
}

void Form1::FillSetsMenu()
{
    // actions() returns a copy of the list, so deleting while looping is sound, and a deleted
    // action leaves the menu by itself. The setName property tells the set entries from the fixed
    // ones, which stay.
    for (QAction* action : setsMenu_->actions())
        if (action->property("setName").isValid())
            delete action;
    const QStringList names = sets_folder::Names();
    for (int index = 0; index < names.size(); ++index) {
        const QString name = names[index];
        auto* entry = new QAction(EntryText(index, name), setsMenu_);
        entry->setObjectName(QString("TA%1_Menu").arg(index + 1));
        entry->setProperty("setName", name);
        // A click flips the check mark, but the entries are made anew at the next opening, so the
        // mark follows the files and not the clicks.
        entry->setCheckable(true);
        // A set that cannot be read is still listed, without a mark; choosing it brings the error,
        // from ApplySet.
        QString ignored;
        // Compared with the file list as it is shown: opening the menu makes no call on the maps
        // folder.
        if (const std::optional<maps::SetFile> set = sets_folder::Read(name, ignored))
            entry->setChecked(maps::MatchesSet(fileList_->Entries(), set->names));
        connect(entry, &QAction::triggered, this, [this, name] {
            ApplySet(name);
            ComeBackFromDialog();
        });
        setsMenu_->insertAction(setsEnd_, entry);
    }
}

void Form1::EnableSetsMenu(bool enabled)
{
    setsMenu_->menuAction()->setEnabled(enabled);
    // Switched by itself too, since its shortcut can trigger it without the menu being opened.
    saveSetAction_->setEnabled(enabled);
}

// An empty result means the user cancelled. After a refusal, or a No to replacing, the dialog
// opens again with the name last typed, not with the folder's.
QString Form1::AskSetName()
{
    QString name = FolderName(folderPath_);
    for (;;) {
        QInputDialog dialog(this);
        dialog.setObjectName("SetName");
        dialog.setWindowTitle(tr("Save Set As"));
        dialog.setLabelText(tr("&Name of the set:"));
        dialog.setTextValue(name);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        name = dialog.textValue().trimmed();
        if (const QString refusal = sets_folder::NameRefusal(name); !refusal.isEmpty()) {
            Warn(tr("No set can be named \"%1\": %2.").arg(name, refusal));
            continue;
        }
        // The question is asked only if the name is taken; a free name returns at once. No is the
        // default button, so a hasty Enter does not overwrite a set.
        if (!sets_folder::Exists(name) ||
            ShowWarning(this, tr("Quellmir"), tr("A set named \"%1\" exists. Replace it?").arg(name),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            return name;
    }
}

void Form1::SaveSetAs()
{
    const QString name = AskSetName();
    if (name.isEmpty())
        return;
    bool answered = true;
    // Read from the folder after the name is settled, so the set holds what is enabled now, not
    // what the list showed when the dialog opened.
    std::optional<maps::FolderListing> listing = ListCurrentFolder(answered);
    if (!listing) {
        if (!answered)
            WarnNoAnswer(folderPath_);
        return;
    }
    std::vector<std::string> enabled;
    for (const maps::MapEntry& map : listing->maps)
        if (maps::StatusOf(map.fileName) == maps::MapStatus::Enabled)
            enabled.push_back(map.fileName);
    std::vector<std::string> leftOut;
    // Names the set's text cannot hold come back in leftOut. The set is saved without them, and
    // the user is told once the file is written.
    const std::string text = maps::SetText(enabled, folderPath_, leftOut);
    QString error;
    if (!sets_folder::Write(name, text, error)) {
        Warn(error);
        return;
    }
    QStringList lines;
    for (const std::string& map : leftOut)
        lines << tr("\"%1\" is not in the set \"%2\": its name holds a line feed.").arg(DisplayFileName(map), name);
    if (!lines.isEmpty())
        Warn(lines.join('\n'));
}

void Form1::ApplySet(const QString& name)
{
    QString error;
    const std::optional<maps::SetFile> set = sets_folder::Read(name, error);
    if (!set) {
        Warn(error);
        return;
    }
    // Carries both results of one folder call back to the window's thread: what was taken back,
    // and the plan made after it.
    struct Planned {
        std::optional<maps::InterruptedChange> takenBack;
        maps::SetPlan plan;
    };
    std::optional<Planned> planned;
    try {
        planned = CallForResult(folderPath_, [folder = Folder(), names = set->names](CallProgress& progress) {
            const std::shared_ptr<const maps::OpenFolder> open = FolderToCall(folder);
            // The recovery comes before the listing, so that the plan is made from the names the
            // files have after it. In the other order it could plan renames of files that no
            // longer have those names.
            Planned done{maps::RecoverInterruptedChange(*open), {}};
            const maps::FolderListing listing = maps::ListFolder(*open, folder.path, [&progress] { progress.Made(); });
            done.plan = maps::PlanSet(*open, listing.maps, names);
            return done;
        });
    } catch (const std::exception& failure) {
        Warn(FailureText(failure, tr("Cannot apply the set \"%1\"").arg(name)));
        return;
    }
    if (!planned) {
        WarnNoAnswer(folderPath_);
        return;
    }
    ShowTakenBack(planned->takenBack);
    const maps::SetPlan& plan = planned->plan;
    // One blocked rename stops the whole set: of ten renames with one target taken, none is made,
    // and each blocked one is named in the warning.
    if (!plan.CanApply()) {
        QStringList lines;
        for (const maps::MapRename& blocked : plan.blocked)
            lines << tr("Cannot rename \"%1\": \"%2\" already exists.")
                         .arg(DisplayFileName(blocked.from), DisplayFileName(blocked.to));
        lines << tr("Nothing was renamed: the set \"%1\" cannot be applied as a whole.").arg(name);
        Warn(lines.join('\n'));
        ScreenCheck();
        return;
    }
    // The folder matches the set already, so there is nothing to confirm. With no renames but some
    // maps missing, the dialog still opens, to show what is missing.
    if (plan.renames.empty() && plan.missing.empty()) {
        ScreenCheck();
        return;
    }
    // Set only if the file names a folder other than the current one; a set with no folder noted
    // passes nothing to the dialog.
    std::optional<std::string> otherFolder;
    if (set->savedFrom && *set->savedFrom != folderPath_)
        otherFolder = set->savedFrom;
    ApplySetDialog confirmation(this, name, plan, otherFolder);
    if (confirmation.exec() != QDialog::Accepted)
        return;
    // Only a run that went through as a whole enters the history. One that was cancelled, failed
    // or had no renames returns false and leaves nothing to undo.
    if (RunSetPlan(name, plan.renames))
        RecordChange(tr("Apply Set \"%1\"").arg(name), plan.renames);
    ScreenCheck();
}

bool Form1::RunSetPlan(const QString& name, const std::vector<maps::MapRename>& renames)
{
    if (renames.empty())
        return false;
    // The outer optional is empty if the folder did not answer. Within it, first is a change taken
    // back and second tells whether the renames were made.
    std::optional<std::pair<std::optional<maps::InterruptedChange>, bool>> run;
    try {
        // Lives inside the try block, so the progress dialog is gone before any of the warnings
        // below opens.
        BusyWork busy(this, tr("Applying the set \"%1\"...").arg(name), true);
        const std::shared_ptr<const std::atomic<bool>> canceled = busy.CancelFlag();
        // Each rename is progress; Cancel, or a rename that fails, gives back
        // the renames made, so the folder is as it was.
        run = CallForResult(folderPath_, [folder = Folder(), renames, canceled, &busy](CallProgress& progress) {
            std::chrono::steady_clock::time_point lastShown{};
            const std::shared_ptr<const maps::OpenFolder> open = FolderToCall(folder);
            // Done again, though ApplySet's own call did it: the confirmation may have stood open
            // for long, and the folder can have changed since.
            std::pair<std::optional<maps::InterruptedChange>, bool> done{maps::RecoverInterruptedChange(*open), false};
            done.second = maps::RenameAsWhole(*open, maps::RenameRun{{}, renames, false, {}},
                                              [&](std::size_t index, std::size_t count) {
                                                  progress.Made();
                                                  const auto now = std::chrono::steady_clock::now();
                                                  // Limits the redraws only; Made() above is called
                                                  // for each rename, so a long run is not taken for a
                                                  // folder that has stopped answering.
                                                  if (now - lastShown >= BusyWork::kShownEvery) {
                                                      lastShown = now;
                                                      progress.Show([&busy, index, count] { busy.Show(index, count); });
                                                  }
                                                  return !canceled->load();
                                              });
            return done;
        });
    } catch (const std::exception& failure) {
        Warn(FailureText(failure, tr("Cannot apply the set \"%1\"").arg(name)));
        return false;
    }
    if (!run) {
        WarnNoAnswer(folderPath_);
        return false;
    }
    ShowTakenBack(run->first);
    return run->second;
}
