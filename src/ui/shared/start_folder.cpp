// SPDX-License-Identifier: MIT
#include "shared/start_folder.h"

#include <QCoreApplication>
#include <exception>

#include "maps/maps.h"
#include "shared/file_names.h"
#include "shared/folder_call.h"
#include "shared/remembered_folder.h"

namespace {

// Empty when entered, else why not.
std::optional<QString> Enter(const std::string& path)
{
    try {
        // The path is copied into the work, which may outlive this wait. The work's false comes
        // only after the window gave up, when the result here is already empty, so testing for a
        // value is enough.
        const std::optional<bool> entered = CallForResult(path, [path](CallProgress& progress) {
            const maps::OpenFolder folder = path.starts_with('/')
                                                ? maps::OpenFolder::Absolute(path, path)
                                                : maps::OpenFolder::Current(path).Open(path, path);
            // The program has started elsewhere by now.
            if (progress.GivenUp())
                return false;
            folder.MakeCurrent(path);
            return true;
        });
        if (!entered)
            return FolderDoesNotAnswer(path);
        return std::nullopt;
    } catch (const std::exception& error) {
        return ErrorText(error);
    }
}

}  // namespace

std::optional<QString> EnterStartFolder(const std::optional<std::string>& given, bool remember)
{
    std::optional<QString> failure;
    if (given) {
        failure = Enter(*given);
        if (!failure)
            return std::nullopt;
    }
    if (remember) {
        const std::string last = RememberedFolder::LastFolder();
        // Enter returns a message on failure, so a true value here means the kept folder was not
        // entered. A failure to enter the home folder is dropped.
        if (last.empty() || Enter(last))
            Enter(RememberedFolder::HomeFolder());
    }
    // Still the message about the given folder, even when a fallback was entered; empty when none
    // was given.
    return failure;
}
