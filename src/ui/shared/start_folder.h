// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>

// Makes the folder the program starts in its current directory: `given`
// (absolute, or from the current directory) when there is one and it can be
// entered; else, with `remember`, the folder shown when the program last
// ended, else the home folder; else the current directory stays. Each is
// entered through the folder runner (shared/folder_call.h), so a folder on a
// mount that does not answer leaves the program where it was. Returns what
// to tell the user about a `given` folder not entered.
std::optional<QString> EnterStartFolder(const std::optional<std::string>& given, bool remember);
