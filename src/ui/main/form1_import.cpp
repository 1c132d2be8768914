// SPDX-License-Identifier: MIT
// Importing maps: from the File menu's file dialog or dropped on the window.

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <set>
#include <thread>

#include "import/import.h"
#include "maps/maps.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/application.h"
#include "shared/file_names.h"

namespace {

// Progress shows once an import has taken longer than a moment.
constexpr int kProgressDelayMs = 500;
// How often the progress is shown afresh while an import runs.
constexpr int kEventIntervalMs = 50;
// How long a cancelled import may take to end before the window stops
// waiting for it.
constexpr qint64 kAbandonAfterMs = 3000;

std::vector<std::string> LocalFiles(const QMimeData& data)
{
    std::vector<std::string> files;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            files.push_back(FileNameBytes(url.toLocalFile()));
    return files;
}

QString Details(const importing::ImportReport& report)
{
    QStringList lines;
    for (const importing::EntryReport& entry : report.entries) {
        const QString name = DisplayFileName(entry.name);
        const QString source = DisplayFileName(entry.source);
        switch (entry.outcome) {
        case importing::Outcome::Imported:
            lines << Form1::tr("Imported: %1 (from %2)").arg(name, source);
            break;
        case importing::Outcome::AlreadyHere:
            lines << Form1::tr("Already here: %1 (from %2)").arg(name, source);
            break;
        case importing::Outcome::Conflict:
            lines << Form1::tr("Conflict: %1 (from %2): %3").arg(name, source, ErrorText(entry.reason));
            break;
        case importing::Outcome::Refused:
            lines << Form1::tr("Refused: %1: %2").arg(source, ErrorText(entry.reason));
            break;
        }
    }
    for (const std::string& note : report.notes)
        lines << ErrorText(note);
    for (const std::string& source : report.withoutMaps)
        lines << Form1::tr("No map in %1: nothing was imported from it.").arg(DisplayFileName(source));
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

}  // namespace

// What the import's thread and the window share. The thread holds it too,
// so one stuck on a drive that stopped answering can outlive the wait.
struct Form1::ImportRun {
    std::vector<std::string> sources;
    std::string folder;
    importing::ImportOptions options;
    std::atomic<std::size_t> read{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    importing::ImportReport report;
    std::exception_ptr failure;
};

std::shared_ptr<Form1::ImportRun> Form1::StartImport(const std::vector<std::string>& sources, bool keepBoth)
{
    auto run = std::make_shared<ImportRun>();
    run->sources = sources;
    // A full name: the user may open another folder while a stuck import waits.
    run->folder = maps::CurrentFolderPath();
    run->options.keepBoth = keepBoth;
    ImportRun* shared = run.get();
    run->options.progress = [shared](std::size_t read) {
        shared->read = read;
        return !shared->cancel;
    };
    std::thread([run] {
        try {
            run->report = importing::ImportMaps(run->sources, run->folder, run->options);
        } catch (...) {
            run->failure = std::current_exception();
        }
        run->done = true;
    }).detach();
    return run;
}

// Lets events through while the import runs, so that the window keeps
// painting and Cancel answers; false when a cancelled import has not ended
// after kAbandonAfterMs, as on a drive that stopped answering.
bool Form1::WaitForImport(ImportRun& run)
{
    QProgressDialog progress(tr("Importing maps..."), tr("Cancel"), 0, 0, this);
    progress.setObjectName("ImportProgress");
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    // The delay counts only from a value at the minimum.
    progress.setValue(0);
    progress.setMinimumDuration(kProgressDelayMs);
    QTimer tick;
    tick.start(kEventIntervalMs);
    QElapsedTimer sinceCancel;
    while (!run.done) {
        // Until the dialog shows, the window takes no clicks or keys.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        (progress.isVisible() ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents));
        progress.setLabelText(tr("Importing maps... %Ln file(s) read", nullptr, static_cast<int>(run.read.load())));
        if (progress.wasCanceled() && !run.cancel.exchange(true))
            sinceCancel.start();
        if (sinceCancel.isValid() && sinceCancel.elapsed() > kAbandonAfterMs && !run.done)
            return false;
    }
    return true;
}

bool Form1::ImportAllowed() const
{
    // As the file list's own commands, import works in the folder view only.
    return importAction_->isEnabled();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (ImportAllowed() && event->mimeData()->hasUrls() && !LocalFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> sources = LocalFiles(*event->mimeData());
    if (!ImportAllowed() || sources.empty())
        return;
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
    const std::vector<std::string> names = fileList_->Names();
    const auto first = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return imported.count(name) > 0;
    });
    if (first != names.end())
        SelectFileIndex(static_cast<int>(first - names.begin()));
}

void Form1::ChooseMapsToImport()
{
    if (!ImportAllowed())
        return;
    QFileDialog dialog(this, tr("Import Maps"));
    dialog.setObjectName("ImportDialog");
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({tr("Maps and map packs (*.mpr *.mps *.MPR *.MPS *.zip *.7z *.rar *.tar *.tar.gz *.tgz "
                              "*.tar.bz2 *.tar.xz *.tar.zst)"),
                           tr("All files (*)")});
    const bool chosen = dialog.exec() == QDialog::Accepted;
    ComeBackFromDialog();
    if (!chosen)
        return;
    std::vector<std::string> sources;
    for (const QString& file : dialog.selectedFiles())
        sources.push_back(FileNameBytes(file));
    ImportSources(sources);
}

void Form1::ImportSources(const std::vector<std::string>& sources)
{
    if (!ImportAllowed() || sources.empty())
        return;
    bool keepBoth = false;
    for (;;) {
        // No other import may start while this one lets events through.
        importAction_->setEnabled(false);
        const std::shared_ptr<ImportRun> run = StartImport(sources, keepBoth);
        const bool finished = WaitForImport(*run);
        importAction_->setEnabled(true);
        if (!finished) {
            Warn(tr("The import waits for a drive that does not answer. It is cancelled, and stops without "
                    "changing anything as soon as the drive answers."));
            return;
        }
        ScreenCheck();
        if (run->failure) {
            try {
                std::rethrow_exception(run->failure);
            } catch (const std::exception& error) {
                Warn(ErrorText(error));
            }
            return;
        }
        const importing::ImportReport& report = run->report;
        ShowTakenBack(report.recovered);
        if (report.cancelled)
            return;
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
        if (!keepBothButton || summary.clickedButton() != keepBothButton)
            return;
        keepBoth = true;
    }
}
