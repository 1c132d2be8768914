#pragma once

#include <QMainWindow>
#include <string>

class Form2;
class Form3;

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
    int ResultCount() const;
    // Selects an entry and runs the selection display, as a click does.
    void SelectResultIndex(int index);

    // Shows the results panel with its count caption, enables "Clear all
    // references" and disables the two bulk commands.
    void EnterResultsView(const QString& countCaption);
};
