// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Help > About Quellmir: the program's version, its licence and where to
// report problems.
void ShowAboutBox(QWidget* parent);
