// SPDX-License-Identifier: MIT
#pragma once

class Form1;
class Form3;
class QAction;
class QWidget;

namespace bench {

// Makes the offscreen platform the one in use and silences the warning it
// gives each time a window's size hints are set. Call before QApplication.
void UseQuietOffscreenPlatform();

// Shows a window and lets it finish laying out and painting, as a user
// would see it.
void ShowAndSettle(QWidget& window);

// Handles whatever the windows have queued (layout, repaint).
void Settle();

// The main window's menu entry by its objectName; aborts when it is missing,
// since every figure that uses one would measure nothing.
QAction& MenuAction(Form1& form1, const char* objectName);

// The main window's own search window, handed the file list as "&Search for
// a map" hands it, to be shown without the menu's modal loop.
Form3& SearchWindow(Form1& form1);

// Chooses "All matches" and clicks "Search", as a user would.
void RunAllMatchesSearch(Form3& form3);

// What the main window shows: the results view, and the entries it lists.
bool InResultsView(const Form1& form1);
int ResultCount(const Form1& form1);

}  // namespace bench
