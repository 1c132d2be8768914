// The search run: Command1's click, its progress and its outcomes.
#include "search/form3.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "main/form1.h"
#include "shared/file_names.h"
#include "shared/warning.h"

namespace {

// A warning lists this many skipped maps; the rest are under its details.
constexpr int kSkippedShown = 10;

}  // namespace

maps::SearchCriteria Form3::ReadCriteria() const
{
    maps::SearchCriteria criteria;
    criteria.namePattern = maps::PatternFromUtf8(text1_->text().toStdString());
    criteria.temperate = check1_->isChecked();
    criteria.snow = check2_->isChecked();
    criteria.interior = check3_->isChecked();
    criteria.small = check4_->isChecked();
    criteria.mediumTall = check5_->isChecked();
    criteria.mediumWide = check6_->isChecked();
    criteria.large = check7_->isChecked();
    criteria.huge = check8_->isChecked();
    return criteria;
}

void Form3::SetProgress(int index, int count)
{
    // With one map there is no last index to divide by: that map is the whole run.
    // The bar repaints at once, and only when its value changes, so it moves
    // during the synchronous run at the cost of at most a hundred repaints.
    progressBar1_->setValue(count > 1 ? index * 100 / (count - 1) : 100);
}

void Form3::Search()
{
    // Criteria are read once: the run takes no input, so they cannot change.
    maps::SearchCriteria criteria;
    try {
        criteria = ReadCriteria();
    } catch (const maps::MapError& error) {
        // The core's message names the pattern and what is wrong with it.
        WarnInvalidPattern(ErrorText(error));
        return;
    }

    command1_->setEnabled(false);
    mainWindow_.ClearResults();

    const bool firstMatchOnly = option1_->isChecked();
    const int count = mainWindow_.FileCount();
    int lastMatch = -1;
    // The matches go into the results list in one insertion at the end: the
    // run takes no input and repaints only the bar, so no one sees the list
    // fill, and one insertion per match would cost more than the reading.
    std::vector<std::string> matches;
    QStringList skipped;
    for (int i = 0; i < count; ++i) {
        const std::string fileName = mainWindow_.FileEntry(i);
        bool isMatch = false;
        try {
            isMatch = maps::MatchesCriteria(maps::ReadMapHeader(fileName), criteria);
        } catch (const maps::MapError& error) {
            // One unreadable map must not make the whole folder unsearchable.
            skipped.append(ErrorText(error));
        }
        if (isMatch && firstMatchOnly) {
            WarnSkipped(skipped);
            EndWithFirstMatch(i);
            return;
        }
        if (isMatch) {
            matches.push_back(fileName);
            lastMatch = i;
        }
        SetProgress(i, count);
    }

    mainWindow_.AddResults(matches);
    command1_->setEnabled(true);
    progressBar1_->setValue(0);
    WarnSkipped(skipped);
    EndWithOutcome(lastMatch);
}

void Form3::EndWithFirstMatch(int fileIndex)
{
    mainWindow_.SelectFileIndex(fileIndex);
    progressBar1_->setValue(0);
    accept();
    command1_->setEnabled(true);
}

void Form3::EndWithOutcome(int lastMatch)
{
    const int found = mainWindow_.ResultCount();
    if (found == 1) {
        mainWindow_.SelectFileIndex(lastMatch);
        accept();
    } else if (found == 0) {
        QMessageBox box(QMessageBox::Warning, "Map Search", "No matches were found.",
                        QMessageBox::Retry | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        if (box.exec() == QMessageBox::Retry) {
            text1_->setFocus();
            return;
        }
        text1_->setText("*");
        accept();
    } else {
        mainWindow_.EnterResultsView(QString::number(found) + " matches found");
        mainWindow_.SelectResultIndex(0);
        accept();
    }
}

void Form3::WarnSkipped(const QStringList& reasons)
{
    if (reasons.isEmpty())
        return;
    QString text = reasons.size() == 1 ? QString("One map could not be read and was left out of the search:")
                                       : QString("%1 maps could not be read and were left out of the search:")
                                             .arg(reasons.size());
    text += "\n\n" + reasons.mid(0, kSkippedShown).join('\n');
    QMessageBox box(QMessageBox::Warning, "Map Search", text, QMessageBox::Ok, this);
    if (reasons.size() > kSkippedShown) {
        box.setInformativeText(QString("And %1 more; Show Details lists them all.")
                                   .arg(reasons.size() - kSkippedShown));
        box.setDetailedText(reasons.join('\n'));
    }
    box.exec();
}

void Form3::WarnInvalidPattern(const QString& reason)
{
    ShowWarning(this, "Map Search", reason);
    command1_->setEnabled(true);
    progressBar1_->setValue(0);
    text1_->setFocus();
}
