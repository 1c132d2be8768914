// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the program's arguments ask for, read before the toolkit starts, so
// that --help, --version and a mistyped option answer without a display.
// The toolkit's own options (-platform, -style...) are taken as it takes
// them; whatever follows "--" is the folder, however it is named.
class StartOptions {
public:
    // `argv` as main() has it.
    StartOptions(int argc, char** argv);

    enum class Ending { None, Help, Version, UsageError };
    // Other than None: the program answers and ends without a window.
    Ending ending() const { return ending_; }
    // Writes the answer, help or version on standard output, a usage error
    // on standard error, and gives the exit status (2 for a usage error).
    // Call it with a core application, whose arguments name the program.
    int Answer() const;

    // --remember-folder, which only the desktop entry passes.
    bool rememberFolder() const { return rememberFolder_; }
    // The folder to open, bytes as given.
    const std::optional<std::string>& folder() const { return folder_; }
    // The arguments the toolkit is given, those before "--", so that it never
    // takes a folder named like one of its options for one; their count.
    char** toolkitArguments() { return toolkitArguments_.data(); }
    int& toolkitArgumentCount() { return toolkitArgumentCount_; }

private:
    std::unique_ptr<QCommandLineParser> parser_;
    QStringList arguments_;  // each byte a character
    Ending ending_ = Ending::None;
    QString usageError_;
    bool rememberFolder_ = false;
    std::optional<std::string> folder_;
    std::vector<char*> toolkitArguments_;
    int toolkitArgumentCount_ = 0;
};
