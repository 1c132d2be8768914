// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// The maps folder the launcher opens: with the one option only the desktop
// entry passes, the program starts in the folder it is opened on, else in
// the folder it showed last, else in the home folder, and keeps the folder
// it shows when it ends in the user's configuration folder. Without the
// option it starts where it is started and writes nothing.
class RememberedFolder {
public:
    static constexpr const char* kOption = "--remember-folder";

    // Present when the arguments, as the toolkit leaves them, carry the
    // option; the folder named after it, bytes as given, if any.
    static std::optional<RememberedFolder> FromArguments(int argc, char** argv);

    // Makes the start folder the current directory.
    void EnterStartFolder() const;
    // Keeps the current directory for the next start; a current directory
    // that has gone is not kept.
    static void KeepCurrentFolder();

private:
    std::string openedOn_;
};
