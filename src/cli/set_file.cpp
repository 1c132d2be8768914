// SPDX-License-Identifier: MIT
#include "cli/set_file.h"

#include "cli/command.h"
#include "cli/output.h"
#include "set_files/set_file.h"

namespace cli {

// Hands set reading and writing to set_files and rethrows its SetFileError as NothingDone with the
// same message; other exceptions pass through unchanged.
std::vector<std::string> ReadSetNames(const std::string& fileName)
{
    try {
        return set_files::ReadSetFile(fileName).names;
    } catch (const set_files::SetFileError& error) {
        throw NothingDone(error.what());
    }
}

void WriteSetFile(const std::string& fileName, const std::string& text)
{
    try {
        // ShownOnTerminal keeps line feeds, so a shown set stays one name a line.
        set_files::WriteSetFile(fileName, text, [](std::string_view shown) { return ShownOnTerminal(shown); });
    } catch (const set_files::SetFileError& error) {
        throw NothingDone(error.what());
    }
}

}  // namespace cli
