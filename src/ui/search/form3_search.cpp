// SPDX-License-Identifier: MIT
// The search run: the search button's click, its progress and its outcomes.
#include "search/form3.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/warning.h"

namespace {

// A warning lists this many skipped maps; the rest are under its details.
constexpr int kSkippedShown = 10;

// With one map there is no last index to divide by: that map is the whole run.
int ProgressValue(std::size_t index, std::size_t count)
{
    return count > 1 ? static_cast<int>(index * 100 / (count - 1)) : 100;
}

// What a run keeps of its results: the matches' names in order, the file
// index of the last, and why each map left out could not be read.
struct RunOutcome {
    std::vector<std::string> matches;
    int lastMatch = -1;
    std::vector<std::string> skipped;
};

}  // namespace

maps::SearchCriteria Form3::ReadCriteria() const
{
    maps::SearchCriteria criteria;
    criteria.namePattern = maps::PatternFromUtf8(namePattern_->text().toStdString());
    criteria.temperate = temperateCheck_->isChecked();
    criteria.snow = snowCheck_->isChecked();
    criteria.interior = interiorCheck_->isChecked();
    criteria.small = smallCheck_->isChecked();
    criteria.mediumTall = mediumTallCheck_->isChecked();
    criteria.mediumWide = mediumWideCheck_->isChecked();
    criteria.large = largeCheck_->isChecked();
    criteria.huge = hugeCheck_->isChecked();
    return criteria;
}

void Form3::Search()
{
    // The search window's search: every test on, as the controls set them.
    // Criteria are read once: the run takes no input, so they cannot change.
    maps::MapSearch search;
    search.firstMatchOnly = firstMatchOption_->isChecked();
    try {
        search.criteria = ReadCriteria();
    } catch (const std::exception& error) {
        // The core's message names the pattern and what is wrong with it.
        WarnRunFailed(FailureText(error, tr("Cannot search for \"%1\"").arg(namePattern_->text())));
        return;
    }

    searchButton_->setEnabled(false);
    emit runStarted();
    RunSearch(search);
}

void Form3::RunSearch(const maps::MapSearch& search)
{
    std::optional<RunOutcome> run;
    // The map the window last showed the run reaching, for a run that fails
    // as a whole; used on the window's thread only, but owned with the run,
    // which may outlive this.
    const auto reached = std::make_shared<std::size_t>(0);
    try {
        run = CallForResult(folder_.path, [this, folder = folder_, maps = maps_, search, reached](CallProgress& progress) {
            // Only what the run shows is kept of each result, so a folder
            // of maps costs no header a map beyond its reading.
            RunOutcome outcome;
            int shown = -1;
            const std::size_t count = maps->size();
            maps::VisitSearchResults(*FolderToCall(folder), *maps, search, [&](maps::SearchResult& result,
                                                                                 std::size_t index) {
                if (!result.header) {
                    // One unreadable map must not make the whole folder unsearchable.
                    outcome.skipped.push_back(std::move(result.error));
                } else if (result.matched) {
                    outcome.matches.push_back(std::move(result.fileName));
                    outcome.lastMatch = static_cast<int>(index);
                    // The run ends at its first match: there is no progress left to show.
                    if (search.firstMatchOnly)
                        return;
                }
                progress.Made();
                // The bar repaints at once, and only when its value changes,
                // so it moves at the cost of at most a hundred repaints; it
                // is the window's, so the window's thread sets it.
                if (const int value = ProgressValue(index, count); value != shown) {
                    shown = value;
                    progress.Show([this, value, index, reached] {
                        *reached = index + 1;
                        progressBar_->setValue(value);
                    });
                }
            });
            return outcome;
        });
    } catch (const std::exception& error) {
        // The pattern was checked as the criteria were read and each map's
        // failure is in its result: this is the run itself failing (no memory
        // left, no thread to be had, the folder gone), before the map it had
        // reached.
        const QString what = *reached < maps_->size()
            ? tr("The search stopped at map \"%1\"").arg(DisplayFileName((*maps_)[*reached].fileName))
            : tr("The search stopped");
        WarnRunFailed(FailureText(error, what));
        return;
    }
    if (!run) {
        WarnRunFailed(FolderDoesNotAnswer(folder_.path));
        return;
    }
    QStringList skipped;
    for (const std::string& reason : run->skipped)
        skipped.append(ErrorText(reason));

    if (search.firstMatchOnly && run->lastMatch >= 0) {
        WarnSkipped(skipped);
        EndWithFirstMatch(run->lastMatch);
        return;
    }
    // The matches go into the results list in one insertion at the end: the
    // run takes no input and repaints only the bar, so no one sees the list
    // fill, and one insertion per match would cost more than the reading.
    if (!run->matches.empty())
        emit matchesListed(run->matches);
    searchButton_->setEnabled(true);
    progressBar_->setValue(0);
    WarnSkipped(skipped);
    EndWithOutcome(static_cast<int>(run->matches.size()), run->lastMatch);
}

void Form3::EndWithFirstMatch(int fileIndex)
{
    emit mapPicked(fileIndex);
    progressBar_->setValue(0);
    accept();
    searchButton_->setEnabled(true);
}

// `found` is the results list's count: the run emptied the list before it
// added its matches.
void Form3::EndWithOutcome(int found, int lastMatch)
{
    if (found == 1) {
        emit mapPicked(lastMatch);
        accept();
    } else if (found == 0) {
        const auto answer = ShowWarning(this, tr("Map Search"), tr("No matches were found."),
                                        QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer == QMessageBox::Retry) {
            namePattern_->setFocus();
            return;
        }
        namePattern_->setText("*");
        accept();
    } else {
        emit resultsShown(tr("%n match(es) found", nullptr, found));
        accept();
    }
}

void Form3::WarnSkipped(const QStringList& reasons)
{
    if (reasons.isEmpty())
        return;
    QString text = tr("%Ln map(s) could not be read and were left out of the search:", nullptr,
                      static_cast<int>(reasons.size()));
    text += "\n\n" + reasons.mid(0, kSkippedShown).join('\n');
    WarningDetails details;
    if (reasons.size() > kSkippedShown) {
        details.informativeText = tr("And %Ln more; Show Details lists them all.", nullptr, static_cast<int>(reasons.size() - kSkippedShown));
        details.detailedText = reasons.join('\n');
    }
    ShowWarning(this, tr("Map Search"), text, QMessageBox::Ok, QMessageBox::NoButton, details);
}

void Form3::WarnRunFailed(const QString& message)
{
    ShowWarning(this, tr("Map Search"), message);
    searchButton_->setEnabled(true);
    progressBar_->setValue(0);
    namePattern_->setFocus();
}
