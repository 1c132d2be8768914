// SPDX-License-Identifier: MIT
#pragma once

// Name, version, icon and font shared by the program and its tests, so the
// tests see the windows exactly as a user does. Call once after QApplication.
void SetUpApplication();
