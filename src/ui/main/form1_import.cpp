// SPDX-License-Identifier: MIT
// Importing maps: from the File menu's file dialog or dropped on the window.

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <set>

#include "import/import.h"
#include "maps/maps.h"
#include "main/busy_work.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/application.h"
#include "shared/file_names.h"

namespace {

// Turns local files, chosen or dropped, into an import into the current folder and reports how it
// went. Both ways in end in ImportSources, which has RunImport do the work on a folder call, calls
// ScreenCheck, selects the first new map and shows a summary with the details behind it. If the
// user then asks to keep both, the same sources are run a second time. A result that comes after
// the window gave up waiting goes to LateImport instead. ImportAllowed is asked at the start of
// each way in, and again when the import really begins.
std::vector<std::string> LocalFiles(const QMimeData& data)
{
    std::vector<std::string> files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.push_back(FileNameBytes(url.toLocalFile()));
    return files;
}

// The switch has no default, so a compiler that checks enum switches can point out an outcome
// added later. At run time such a value would read as refused, through the return after the
// switch.
QString EntryLine(const importing::EntryReport& entry)
{
    const QString name = DisplayFileName(entry.name);
    const QString source = DisplayFileName(entry.source);
    switch (entry.outcome) {
    case importing::Outcome::Imported:
        // Both names go into one arg() call, which fills the markers in a single pass: a map named
        // "a%2.mpr" shows as it is, where chained calls would put the source inside its name.
        return Form1::tr("Imported: %1 (from %2)").arg(name, source);
    case importing::Outcome::AlreadyHere:
        return Form1::tr("Already here: %1 (from %2)").arg(name, source);
    case importing::Outcome::Conflict:
        return Form1::tr("Conflict: %1 (from %2): %3").arg(name, source, ErrorText(entry.reason));
    case importing::Outcome::Refused:
        break;
    }
    // A refused entry is told by its source alone; the name it would have had is left out.
    return Form1::tr("Refused: %1: %2").arg(source, ErrorText(entry.reason));
}

// What needs the user comes first: conflicts and refusals, then the rest.
QString Details(const importing::ImportReport& report)
{
    using importing::Outcome;
    QStringList lines;
    // One pass over the entries for each outcome, so entries keep the report's order within their
    // group: imported a, refused b, conflict c come out as c, b, a. An outcome missing from this
    // list would be missing from the details.
    for (const Outcome outcome : {Outcome::Conflict, Outcome::Refused, Outcome::Imported, Outcome::AlreadyHere})
        for (const importing::EntryReport& entry : report.entries)
            if (entry.outcome == outcome)
                lines << EntryLine(entry);
    for (const std::string& note : report.notes)
        lines << ErrorText(note);
    for (const std::string& source : report.withoutMaps)
        lines << Form1::tr("No map in %1: nothing was imported from it.").arg(DisplayFileName(source));
    // %Ln takes its number and the plural form from tr's last argument, which is an int, hence the
    // cast.
    if (report.passedOver > 0)
        lines << Form1::tr("%Ln file(s) that are no maps (read-me files, pictures) passed over.", nullptr,
                           static_cast<int>(report.passedOver));
    if (report.notRegular > 0)
        lines << Form1::tr("%Ln link(s) or other entries that are not regular files passed over.", nullptr,
                           static_cast<int>(report.notRegular));
    return lines.join('\n');
}

QString Summary(const importing::ImportReport& report)
{
    using importing::Outcome;
    return Form1::tr("%1 imported, %2 already here, %3 in conflict, %4 refused.")
        .arg(GroupedNumber(report.Count(Outcome::Imported)), GroupedNumber(report.Count(Outcome::AlreadyHere)),
             GroupedNumber(report.Count(Outcome::Conflict)), GroupedNumber(report.Count(Outcome::Refused)));
}

// Where the file dialog opens: where the last import of this run came from,
// else the user's downloads, else home; never the maps folder, which the
// dialog would watch, and ask, while it is open.
QString ImportStartFolder(const QString& last, const std::string& mapsFolder)
{
    // Cleaned on both sides, so that "/srv/maps/" and "/srv/maps" compare as equal.
    const QString maps = QDir::cleanPath(DisplayFileName(mapsFolder));
    // The comparison stands before isDir(), so the maps folder is passed over without being asked
    // anything. An empty entry, as on the first import of a run, is skipped.
    for (const QString& folder :
         {last, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QDir::homePath()})
        if (!folder.isEmpty() && QDir::cleanPath(folder) != maps && QFileInfo(folder).isDir())
            return folder;
    // Reached when each candidate is empty, gone or the maps folder, as when home itself holds the
    // maps and there is no download folder.
    return QDir::rootPath();
}

}  // namespace

// The menu action's enabled state is the one switch for importing: disabling the action also turns
// away drops and stops a drop still in the queue.
bool Form1::ImportAllowed() const
{
    // As the file list's own commands, import works in the folder view only.
    return importAction_->isEnabled();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the drop only if the drag was accepted here. A drag with web links alone has URLs
    // but no local file, and is turned away.
    if (ImportAllowed() && event->mimeData()->hasUrls() && !LocalFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    // Copied out now: the mime data belongs to the event, and the import runs after the event is
    // gone.
    const std::vector<std::string> sources = LocalFiles(*event->mimeData());
    if (!ImportAllowed() || sources.empty())
        return;
    // The queued call has the window as its context, so it is dropped if the window is destroyed
    // first.
    event->acceptProposedAction();
    // The file manager waits for the drop to end: the import runs after it.
    QMetaObject::invokeMethod(this, [this, sources] { ImportSources(sources); }, Qt::QueuedConnection);
}

// The imported map that comes first in the file list.
void Form1::SelectFirstImported(const importing::ImportReport& report)
{
    std::set<std::string> imported;
    for (const importing::EntryReport& entry : report.entries)
        if (entry.outcome == importing::Outcome::Imported)
            imported.insert(entry.name);
    // These are the rows as the list holds them now, so the list must be brought up to date before
    // this is called. The order is the list's, not the report's: with z and a imported into a list
    // of a, m, z, row 0 is selected.
    const std::vector<std::string> names = fileList_->Names();
    const auto first = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return imported.count(name) > 0;
    });
    // With nothing imported, or nothing of it listed, the selection stays where it was.
    if (first != names.end())
        SelectFileIndex(static_cast<int>(first - names.begin()));
}

void Form1::ChooseMapsToImport(bool folder)
{
    if (!ImportAllowed())
        return;
    std::vector<std::string> sources;
    {
        QFileDialog dialog(this, folder ? tr("Import Maps from a Folder") : tr("Import Maps"));
        dialog.setObjectName(folder ? "ImportFolderDialog" : "ImportDialog");
        dialog.setDirectory(ImportStartFolder(lastImportFolder_, folderPath_));
        if (folder) {
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog.setFileMode(QFileDialog::ExistingFiles);
            // The patterns narrow only what the dialog lists; through "All files" anything can be
            // chosen, and what the import refuses shows in its report.
            dialog.setNameFilters({tr("Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz "
                                      "*.tgz *.tar.bz2 *.tar.xz *.tar.zst)"),
                                   tr("All files (*)")});
        }
        if (dialog.exec() != QDialog::Accepted) {
            ComeBackFromDialog();
            return;
        }
        for (const QString& file : dialog.selectedFiles())
            sources.push_back(FileNameBytes(file));
        // The parent of the first choice is remembered, in both modes: choosing the folder
        // /home/u/packs makes the next dialog open in /home/u, beside it.
        const QStringList chosen = dialog.selectedFiles();
        if (!chosen.isEmpty())
            lastImportFolder_ = QFileInfo(chosen.front()).absolutePath();
    }
    // The dialog has gone before the import starts: it watches the folder it shows.
    ComeBackFromDialog();
    ImportSources(sources);
}

// Returns nothing when the folder gave no answer in time. An exception from the import comes out
// of here, and ImportSources turns it into a warning.
std::optional<importing::ImportReport> Form1::RunImport(const std::vector<std::string>& sources, bool keepBoth)
{
    BusyWork busy(this, tr("Importing maps..."), true);
    // The maps folder by its full path, as the import takes it; "" is the
    // current directory, where no path is known.
    const std::string into = folderPath_ == "." ? std::string() : folderPath_;
    // The call can outlive this method, so it takes copies, and the cancel flag is shared. Only
    // busy points into this stack frame; it is used through progress.Show alone, after GivenUp()
    // has said no.
    return CallForResult(
        folderPath_,
        [sources, into, keepBoth, busy = &busy, canceled = busy.CancelFlag()](CallProgress& progress) {
            importing::ImportOptions options;
            options.keepBoth = keepBoth;
            options.passOverStrayFiles = true;
            std::chrono::steady_clock::time_point lastShown{};
            // Each file read is progress; an import the window gave up on is
            // cancelled at its next step and changes nothing.
            options.progress = [&](std::size_t read) {
                progress.Made();
                if (progress.GivenUp())
                    return false;
                // Each file counts as progress for the call, but the dialog is redrawn at most
                // once per kShownEvery, so that many small files do not flood the window with
                // updates.
                if (const auto now = std::chrono::steady_clock::now(); now - lastShown >= BusyWork::kShownEvery) {
                    lastShown = now;
                    progress.Show([busy, read] {
                        busy->ShowText(tr("Importing maps... %Ln file(s) read", nullptr, static_cast<int>(read)));
                    });
                }
                // False stops the import. Cancel therefore takes effect at the next file read, not
                // at the moment of the click.
                return !canceled->load();
            };
            // In time, the report is RunImport's result. Late, it goes to the handler below, whose
            // QPointer is null once the window is gone and whose visit was noted when the call
            // began.
            return importing::ImportMaps(sources, into, options);
        },
        [window = QPointer<Form1>(this), visit = Visit()](importing::ImportReport late) {
            if (window)
                window->LateImport(visit, late);
        });
}

void Form1::LateImport(const FolderVisit& visit, const importing::ImportReport& report)
{
    // The visit holds a number as well as the path: leaving the folder and coming back raises the
    // number, so the message does not turn up in a later visit to the same folder.
    if (!StillIn(visit))
        return;
    ShowTakenBack(report.recovered);
    Warn(report.cancelled
             ? tr("The folder \"%1\" answered again, and the import that waited for it was cancelled: nothing was "
                  "changed.")
                   .arg(DisplayFileName(visit.path))
             : tr("The folder \"%1\" answered again, and the import that waited for it was finished: %2")
                   .arg(DisplayFileName(visit.path), Summary(report)));
    // The user did not ask for this check at this moment, so its failures stay quiet; the flag
    // gets its old value back on leaving.
    const QScopedValueRollback ignoring(failuresIgnored_, true);
    ScreenCheck();
}

void Form1::ImportSources(const std::vector<std::string>& sources)
{
    if (!ImportAllowed() || sources.empty())
        return;
    bool keepBoth = false;
    // Runs at most twice: the second round has keepBoth set, and then no button is offered that
    // could start a third.
    for (;;) {
        std::optional<importing::ImportReport> run;
        try {
            run = RunImport(sources, keepBoth);
        } catch (const std::exception& error) {
            Warn(ErrorText(error));
            ScreenCheck();
            return;
        }
        if (!run) {
            WarnNoAnswer(folderPath_);
            return;
        }
        const importing::ImportReport& report = *run;
        ShowTakenBack(report.recovered);
        ScreenCheck();
        if (report.cancelled) {
            QMessageBox cancelled(QMessageBox::Information, tr("Quellmir"),
                                  tr("The import was cancelled. Nothing was changed."), QMessageBox::Ok, this);
            cancelled.setObjectName("ImportCancelled");
            cancelled.exec();
            ComeBackFromDialog();
            return;
        }
        SelectFirstImported(report);

        QMessageBox summary(QMessageBox::Information, tr("Quellmir"), Summary(report), QMessageBox::Ok, this);
        summary.setObjectName("ImportSummary");
        summary.setTextFormat(Qt::PlainText);
        summary.setDetailedText(Details(report));
        QPushButton* keepBothButton = nullptr;
        if (!keepBoth && report.Count(importing::Outcome::Conflict) > 0) {
            summary.setInformativeText(tr("Maps whose names are taken by different maps were skipped. Keep Both "
                                          "imports them under free names, such as x-2.mpr."));
            keepBothButton = summary.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
            summary.button(QMessageBox::Ok)->setText(tr("&Skip Them"));
        }
        summary.exec();
        ComeBackFromDialog();
        // The null check matters: without a Keep Both button, a box closed with no clicked button
        // would compare null with null and import again. Anything but a click on Keep Both ends
        // here.
        if (!keepBothButton || summary.clickedButton() != keepBothButton)
            return;
        keepBoth = true;
    }
}
