// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The maps folder the launcher opens (--remember-folder): the folder shown
// when the program last ended, kept in the user's configuration folder.
// Without the option the program neither reads nor writes it.
class RememberedFolder {
public:
    // The folder kept, bytes as they were; empty when none is.
    static std::string LastFolder();
    // The user's home folder, where a first start opens.
    static std::string HomeFolder();
    // Keeps the current directory for the next start; a current directory
    // that has gone is not kept.
    static void KeepCurrentFolder();
};
