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
#include <QUrl>
#include <algorithm>
#include <set>

#include "import/import.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

namespace {

// Progress shows once an import has taken longer than a moment.
constexpr int kProgressDelayMs = 500;
// Events are let through this often while an import reads: often enough for
// Cancel, seldom enough to cost nothing beside the reading.
constexpr qint64 kEventIntervalMs = 50;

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
    if (report.passedOver > 0)
        lines << (report.passedOver == 1
                      ? Form1::tr("1 file that is no map (read-me files, pictures) passed over.")
                      : Form1::tr("%1 files that are no maps (read-me files, pictures) passed over.")
                            .arg(report.passedOver));
    return lines.join('\n');
}

QString Summary(const importing::ImportReport& report)
{
    using importing::Outcome;
    return Form1::tr("%1 imported, %2 already here, %3 in conflict, %4 refused.")
        .arg(report.Count(Outcome::Imported))
        .arg(report.Count(Outcome::AlreadyHere))
        .arg(report.Count(Outcome::Conflict))
        .arg(report.Count(Outcome::Refused));
}

}  // namespace

bool Form1::ImportAllowed() const
{
    // As the file list's own commands, import works in the folder view only.
    return fiMenu_->isEnabled();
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
    const std::vector<std::string> names = file1_->Names();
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
    // No other command may run while the import lets events through.
    fiMenu_->setEnabled(false);
    importing::ImportOptions options;
    for (;;) {
        QProgressDialog progress(tr("Importing maps..."), tr("Cancel"), 0, 0, this);
        progress.setObjectName("ImportProgress");
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(kProgressDelayMs);
        progress.setAutoReset(false);
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        options.progress = [&](std::size_t read) {
            if (sinceEvents.elapsed() >= kEventIntervalMs) {
                sinceEvents.restart();
                progress.setLabelText(tr("Importing maps... %1 files read").arg(read));
                progress.setValue(0);
                // Until the dialog shows, the window takes no clicks or keys.
                QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                                     : QEventLoop::ExcludeUserInputEvents);
            }
            return !progress.wasCanceled();
        };

        importing::ImportReport report;
        std::optional<QString> failure;
        try {
            report = importing::ImportMaps(sources, "", options);
        } catch (const std::exception& error) {
            failure = ErrorText(error);
        }
        progress.close();
        fiMenu_->setEnabled(true);
        ScreenCheck();
        if (failure) {
            Warn(*failure);
            return;
        }
        if (report.cancelled)
            return;
        SelectFirstImported(report);

        QMessageBox summary(QMessageBox::Information, tr("Quellmir"), Summary(report), QMessageBox::Ok, this);
        summary.setObjectName("ImportSummary");
        summary.setTextFormat(Qt::PlainText);
        summary.setDetailedText(Details(report));
        QPushButton* keepBoth = nullptr;
        if (!options.keepBoth && report.Count(importing::Outcome::Conflict) > 0) {
            summary.setInformativeText(tr("Maps whose names are taken by different maps were skipped. Keep Both "
                                          "imports them under free names, such as x-2.mpr."));
            keepBoth = summary.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
            summary.button(QMessageBox::Ok)->setText(tr("&Skip Them"));
        }
        summary.exec();
        ComeBackFromDialog();
        if (!keepBoth || summary.clickedButton() != keepBoth)
            return;
        options.keepBoth = true;
        fiMenu_->setEnabled(false);
    }
}
