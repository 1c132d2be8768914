// SPDX-License-Identifier: MIT
// The main window as its tests drive it: through its controls and its
// dialogs, as a user does.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include <Qt>

#include "main/form1.h"

class PickList;

// The main window shown and loaded in the current directory.
std::unique_ptr<Form1> ShowMainWindow();

QString LabelText(const Form1& form1, const char* name);

// The file list (File1) and the results list (List1).
PickList& FileList(const Form1& form1);
PickList& ResultsList(const Form1& form1);
// The entries as the list shows them (UTF-8; a byte of a name that is not
// shows as the replacement mark), read from its items, not from what it keeps.
std::vector<std::string> Names(const PickList& list);
// The selected entry as shown; empty when nothing is selected.
std::string SelectedName(const PickList& list);
// Picks the entry that shows the name as a user's move to it does; false
// when none does.
bool Pick(PickList& list, const std::string& name);

bool InResultsView(const Form1& form1);

// The root the folder list starts from, as it shows it: "/", or on Windows
// the current drive's ("C:\\").
QString CurrentRoot();

// Drops the files on the window as a file manager does; whether it took them.
bool Drop(Form1& form1, const QStringList& files);

// What a run of the search window from its menu entry met.
struct SearchRun {
    bool searched = false;        // the window came up and Search was clicked
    bool nameBoxFocused = false;  // the pattern's box had the focus as it came up
    QStringList messages;         // the message boxes' texts
};
// Runs "&Search for a map" as a user does: the pattern and the display
// choice in the search window, then "Search".
SearchRun SearchFromTheMenu(Form1& form1, const QString& pattern, bool allMatches);
// Searches from the menu for all the maps whose name the pattern matches and
// waits for them in the results view, its first entry selected and shown;
// false when the run showed a message or no results view came. One match
// is picked in the file list instead, so a results view needs two.
bool ShowSearchResults(Form1& form1, const QString& pattern = QStringLiteral("*"));

// Sends a key to the main window's focused control, as a user types it,
// once the focus is back in the window.
void TypeInMainWindow(Form1& form1, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Opens a menu of the menu bar with Alt and its access key, then picks an
// entry by its access key, as a user does.
void PickFromMenu(Form1& form1, Qt::Key menuKey, const char* menuName, Qt::Key entryKey);
