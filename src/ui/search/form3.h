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
    // file index counts in this list. Handed in before each showing, and kept
    // as handed: the window copies nothing.
    void SetMaps(std::shared_ptr<const std::vector<maps::MapEntry>> maps, HeldFolder folder = {});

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

    // Click of the search button.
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

    QGroupBox* nameFrame_ = nullptr;
    QGroupBox* terrainFrame_ = nullptr;
    QGroupBox* sizeFrame_ = nullptr;
    QGroupBox* displayFrame_ = nullptr;
    QLineEdit* namePattern_ = nullptr;
    QRadioButton* firstMatchOption_ = nullptr;
    QRadioButton* allMatchesOption_ = nullptr;
    QCheckBox* temperateCheck_ = nullptr;
    QCheckBox* snowCheck_ = nullptr;
    QCheckBox* interiorCheck_ = nullptr;
    QCheckBox* smallCheck_ = nullptr;  // 64x64
    QCheckBox* mediumTallCheck_ = nullptr;  // 64x126
    QCheckBox* mediumWideCheck_ = nullptr;  // 126x64
    QCheckBox* largeCheck_ = nullptr;  // 96x96
    QCheckBox* hugeCheck_ = nullptr;  // 126x126
    QPushButton* searchButton_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    WindowThreadMark windowThread_;
};
