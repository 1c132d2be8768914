// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Fills in the search window (Form3) as a user does, the pattern and the
// display choice, and clicks Search once the caller has returned: called
// from a modal answerer's handler, whose timer the run's own message boxes
// need and which does not fire again while the handler runs.
void StartSearch(QWidget& search, const QString& pattern, bool allMatches);
