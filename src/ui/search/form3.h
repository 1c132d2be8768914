// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "maps/maps.h"
#include "shared/folder_call.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The map search window. It searches the maps it is handed and reports what
// the main window is to show through its signals, at the moment of the run at
// which each change is due; it knows nothing of its caller. A run ends by
// hiding the window, so the controls keep their values for the next showing;
// closing it (frame button, Escape) puts them back to their initial values.
class Form3 : public QDialog {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

    // The maps a run searches, in the file list's order, with the types the
    // folder's reading gave them, and the folder that holds them; a reported
    // file index counts in this list. Handed in before each showing.
    void SetMaps(std::vector<maps::MapEntry> maps, HeldFolder folder = {});

public slots:
    void reject() override;

signals:
    // A run begins: the results list is to be emptied.
    void runStarted();
    // The entry at this index of the file list is to be selected and shown.
    void mapPicked(int fileIndex);
    // These matches, in order, are to be added to the results list.
    void matchesListed(const std::vector<std::string>& fileNames);
    // The results view is to be shown with this count caption, its first
    // entry selected and shown.
    void resultsShown(const QString& countCaption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SetInitialValues();
    maps::SearchCriteria ReadCriteria() const;

    // Click of Command1.
    void Search();
    void RunSearch(const maps::MapSearch& search);
    void EndWithFirstMatch(int fileIndex);
    void EndWithOutcome(int found, int lastMatch);
    void WarnSkipped(const QStringList& reasons);
    // A run that could not start or go on (an invalid pattern, a folder that
    // does not answer, the run itself failing): the message, and the window
    // ready for another.
    void WarnRunFailed(const QString& message);

    // Shared with a run's thread, which may outlive the run.
    std::shared_ptr<const std::vector<maps::MapEntry>> maps_;
    HeldFolder folder_;
    bool focusNameBoxOnShow_ = true;

    QGroupBox* frame1_ = nullptr;  // "Search by map name..."
    QGroupBox* frame2_ = nullptr;  // "Search by terrain..."
    QGroupBox* frame3_ = nullptr;  // "Search by size..."
    QGroupBox* frame4_ = nullptr;  // "Display..."
    QLineEdit* text1_ = nullptr;  // the name pattern
    QRadioButton* option1_ = nullptr;  // "First match only"
    QRadioButton* option2_ = nullptr;  // "All matches"
    QCheckBox* check1_ = nullptr;  // Temperate
    QCheckBox* check2_ = nullptr;  // Snow
    QCheckBox* check3_ = nullptr;  // Interior
    QCheckBox* check4_ = nullptr;  // Small, 64x64
    QCheckBox* check5_ = nullptr;  // Medium, 64x126
    QCheckBox* check6_ = nullptr;  // Medium, 126x64
    QCheckBox* check7_ = nullptr;  // Large, 96x96
    QCheckBox* check8_ = nullptr;  // Huge, 126x126
    QPushButton* command1_ = nullptr;  // "Search"
    QProgressBar* progressBar1_ = nullptr;
};
