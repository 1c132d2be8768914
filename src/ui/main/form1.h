// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/status_history.h"
#include "maps/maps.h"
#include "shared/folder_call.h"

class BusyWork;
class Form2;
class Form3;
class FolderList;
class FolderWatch;
class PickList;
class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class ValueLabel;

namespace importing {
struct ImportReport;
}

// The main window: the folder browser, the attributes panel with the status
// options, the results panel and the menus. Its controls hold the program's
// shared state. It hands the search window and the viewer what they need
// before showing them, and applies what the search window reports. Map file
// names are bytes as on disk, resolved against the current directory, which
// is the folder the file list shows.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Refreshes the list in use and re-selects its entry.
    void ScreenCheck();
    // F5: ScreenCheck, and in the results view each result first takes its
    // current name (its other status's when only that is there), and the
    // results whose files are gone leave the list and its count.
    void RefreshListInUse();

protected:
    void showEvent(QShowEvent* event) override;
    // Files, folders and packs dropped from a file manager are imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction and layout.
    void BuildControls();
    void BuildMenus();
    void SetFocusOrder();
    void ConnectHandlers();
    void ConnectSearchWindow();
    void ComeBackFromDialog();

    // Results view: the results list's selected entry; folder view: the file
    // list's selected file. Empty when nothing is selected.
    std::string SelectedMapName() const;
    // Tells the user that SelectedMapName() is empty and what to do.
    QString NoMapSelectedMessage() const;
    bool InResultsView() const;

    // The selection display of one map.
    void DisplayMap(const std::string& fileName);
    void ShowStatus(maps::MapStatus status);
    // Select an entry and run the selection display, as a click does.
    void SelectFileIndex(int index);
    void SelectResultIndex(int index);

    // The results list and view, as a search run fills them.
    void ClearResults();
    void AddResults(const std::vector<std::string>& fileNames);
    // Shows the results panel with its count caption, enables "Clear all
    // references" and disables the two bulk commands.
    void EnterResultsView(const QString& countCaption);

    // Status commands.
    void ChangeStatus(maps::MapStatus status);
    void ChangeAllStatus(maps::MapStatus status);
    void ClearAllReferences();
    void ShowDisplayedStatus();
    // False when the folder did not answer.
    bool RereadFileList();
    void RefreshResults();

    // Folder navigation, relative to the current directory.
    void ChangeFolder(const std::string& relativePath);
    // Lists the current folder; a failure is told, naming folderPath_.
    // `answered` is false when the folder did not answer.
    // With `busy`, a long listing shows its dialog.
    std::optional<maps::FolderListing> ListCurrentFolder(bool& answered, BusyWork* busy = nullptr);
    void ShowCurrentFolder(maps::FolderListing listing);
    // Takes the current directory's path afresh and shows it, even when it
    // cannot be listed.
    void ShowWhereTheProgramIs();
    void FillDriveList();
    // The folder the calls go to.
    HeldFolder Folder() const;

    // Every command that changes the folder first takes back what a killed
    // change left there (maps::RecoverInterruptedChange, in the same call as
    // its own change); this says what was taken back and makes it an Undo step.
    void ShowTakenBack(const std::optional<maps::InterruptedChange>& change);

    // Which stay of the window in which folder: a call's end that comes after
    // the window gave it up applies only while the window is still there.
    struct FolderVisit {
        std::string path;
        unsigned number = 0;
    };
    FolderVisit Visit() const { return {folderPath_, folderVisits_}; }
    bool StillIn(const FolderVisit& visit) const;
    // The end of an Enable All or Disable All the window gave up on: what it
    // renamed before it stopped is its Undo step.
    void LateChangeAll(const FolderVisit& visit, const QString& what,
                       const std::optional<maps::InterruptedChange>& takenBack, std::vector<maps::MapRename> made);

    // Undo and redo of the status changes.
    void BuildEditMenu();
    void RecordChange(const QString& what, std::vector<maps::MapRename> renames);
    void UndoOrRedo(bool undo);
    // An undo or redo that ended after the window gave it up: done as a
    // whole, or taken back as a whole, and told which.
    void LateUndoOrRedo(const FolderVisit& visit, bool undo, const QString& what, bool done);
    void UpdateEditMenu();
    // In the results view, the entries the renames renamed take the new names.
    void RenameResultEntries(const std::vector<maps::MapRename>& renames);

    // Sets of enabled maps (form1_sets.cpp): the Sets menu, which lists the
    // sets folder afresh each time it opens, saving the folder's enabled
    // maps as a set, and applying one as one run that is one Undo step.
    void BuildSetsMenu();
    void FillSetsMenu();
    void EnableSetsMenu(bool enabled);
    void SaveSetAs();
    // The name the user gives the new set; empty when they cancel.
    QString AskSetName();
    void ApplySet(const QString& name);
    // Makes the plan's renames as one run; false when it did not get through.
    bool RunSetPlan(const QString& name, const std::vector<maps::MapRename>& renames);

    // The live list: refreshes for changes other programs make.
    void StartFolderWatch();
    // The current directory is another folder now.
    void FolderChanged();
    void MapShown(const std::string& fileName);
    void OnFolderChanged();
    // Whether a live refresh waits: the search window and the viewer hold
    // the file list's entries, and so does the results view; a refresh inside
    // another call's wait would find the folder taken.
    bool LiveRefreshWaits() const;
    // The window waits for a call, or one on the folder is pending.
    bool CallInTheWay() const;
    // Runs the refresh that waited, if one did.
    void CatchUp();
    void LiveRefresh();

    void Warn(const QString& message);
    // Told also while a bulk command ignores failures: the user must know
    // that the command did not get through.
    void WarnNoAnswer(const std::string& folderPath);
    void TellNoAnswer(const QString& message);

    // Import (form1_import.cpp): the file dialog, the import with its
    // progress, the summary with its choice for conflicts, the refresh.
    // Map files and packs, or with `folder` a folder of them.
    void ChooseMapsToImport(bool folder);
    void ImportSources(const std::vector<std::string>& sources);
    bool ImportAllowed() const;
    // The import as a call on the folder: empty when the folder does not answer.
    std::optional<importing::ImportReport> RunImport(const std::vector<std::string>& sources, bool keepBoth);
    // An import that ended after the window gave it up: cancelled, or
    // finished by its own rule, and told which.
    void LateImport(const FolderVisit& visit, const importing::ImportReport& report);
    void SelectFirstImported(const importing::ImportReport& report);

    bool loaded_ = false;
    WindowThreadMark windowThread_;
    // Set while a bulk command runs: it ignores every failure.
    bool failuresIgnored_ = false;
    // Set from the message that the folder does not answer to the end of the command.
    bool noAnswerTold_ = false;
    // The current directory's path as the directory list shows it, bytes as
    // on disk; "." when the system cannot give it.
    std::string folderPath_;
    // The current folder held open when it was entered; empty until a call
    // on it has answered.
    std::shared_ptr<const maps::OpenFolder> folder_;
    // The status the last successful display showed, to fall back to when a
    // status change renames nothing.
    std::optional<maps::MapStatus> displayedStatus_;
    StatusHistory history_;
    FolderWatch* folderWatch_ = nullptr;
    bool liveRefreshPending_ = false;
    QTimer catchUp_;
    // Counts the folders entered, to tell two stays in one folder apart.
    unsigned folderVisits_ = 0;

    Form2* form2_ = nullptr;
    Form3* form3_ = nullptr;

    QGroupBox* attributesFrame_ = nullptr;
    QGroupBox* mapSelectFrame_ = nullptr;
    PickList* fileList_ = nullptr;  // the folder's map files
    FolderList* folderList_ = nullptr;  // the folders from the root down to the current one
    QComboBox* driveList_ = nullptr;  // the mounted volumes
    QWidget* resultsPanel_ = nullptr;
    PickList* resultsList_ = nullptr;
    QLabel* resultsCount_ = nullptr;
    QPushButton* viewSourceButton_ = nullptr;
    // The displayed map's values.
    ValueLabel* mapNameValue_ = nullptr;
    ValueLabel* terrainValue_ = nullptr;
    ValueLabel* sizeValue_ = nullptr;  // with its size class
    ValueLabel* fileNameValue_ = nullptr;
    ValueLabel* fileSizeValue_ = nullptr;
    QRadioButton* enabledOption_ = nullptr;
    QRadioButton* disabledOption_ = nullptr;

    QAction* enableAllAction_ = nullptr;
    QAction* disableAllAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* importFolderAction_ = nullptr;
    // Where the last import of this run came from; kept in memory alone.
    QString lastImportFolder_;
    QAction* exitAction_ = nullptr;
    QAction* searchAction_ = nullptr;
    QAction* clearReferencesAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* setsMenu_ = nullptr;
    QAction* saveSetAction_ = nullptr;
    QAction* setsEnd_ = nullptr;  // the separator after the sets' entries
};
