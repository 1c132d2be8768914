#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "maps/maps.h"

class Form2;
class Form3;
class FolderList;
class PickList;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The main window: the folder browser, the attributes panel with the status
// options, the results panel and the menus. Its controls hold the program's
// shared state; the search window and the viewer reach it through the members
// below. Map file names are bytes as on disk.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Refreshes the list in use and re-selects its entry.
    void ScreenCheck();

    // Results view: the results list's selected entry; folder view: the file
    // list's selected file. Empty when nothing is selected.
    std::string SelectedMapName() const;
    // Tells the user that SelectedMapName() is empty and what to do.
    QString NoMapSelectedMessage() const;

    // The displayed map's name, as the "Name:" value shows it.
    QString DisplayedMapName() const;

    bool InResultsView() const;

    // The file list (File1).
    int FileCount() const;
    std::string FileEntry(int index) const;
    // Selects an entry and runs the selection display, as a click does.
    void SelectFileIndex(int index);

    // The results list (List1).
    void ClearResults();
    void AddResult(const std::string& fileName);
    void AddResults(const std::vector<std::string>& fileNames);
    int ResultCount() const;
    // Selects an entry and runs the selection display, as a click does.
    void SelectResultIndex(int index);

    // Shows the results panel with its count caption, enables "Clear all
    // references" and disables the two bulk commands.
    void EnterResultsView(const QString& countCaption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Construction and layout.
    void BuildControls();
    void BuildMenus();
    void SetFocusOrder();
    void ConnectHandlers();

    // The selection display of one map.
    void DisplayMap(const std::string& fileName);
    void ShowStatus(maps::MapStatus status);

    // Status commands.
    void ChangeStatus(maps::MapStatus status);
    void ChangeAllStatus(maps::MapStatus status);
    void ClearAllReferences();
    void ShowDisplayedStatus();
    void RereadFileList();

    // Folder navigation.
    void ChangeFolder(const QString& path);
    void FillDriveList();

    void Warn(const QString& message);

    bool loaded_ = false;
    // Set while a bulk command runs: it ignores every failure.
    bool failuresIgnored_ = false;
    // The folder File1 lists; the process's current directory follows it.
    std::string folder_;
    // The status the last successful display showed, to fall back to when a
    // status change renames nothing.
    std::optional<maps::MapStatus> displayedStatus_;

    Form2* form2_ = nullptr;
    Form3* form3_ = nullptr;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    PickList* file1_ = nullptr;
    FolderList* dir1_ = nullptr;
    QComboBox* drive1_ = nullptr;
    QWidget* picture1_ = nullptr;
    PickList* list1_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;

    QAction* feMenu_ = nullptr;
    QAction* fdMenu_ = nullptr;
    QAction* fxMenu_ = nullptr;
    QAction* sfMenu_ = nullptr;
    QAction* faMenu_ = nullptr;
};
