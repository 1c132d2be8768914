// SPDX-License-Identifier: MIT
#pragma once

// The program's name and version, which answering --version needs before
// any application object exists.
void NameTheProgram();

// Name, version, icon and font shared by the program and its tests, so the
// tests see the windows exactly as a user does. Call once after QApplication.
void SetUpApplication();
