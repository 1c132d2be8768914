// SPDX-License-Identifier: MIT
// Folder navigation: the file list shows the process's current directory, and
// the directory list moves it one step at a time. Every call on a folder goes
// through the descriptor taken when the program entered it, on a thread of
// its own (shared/folder_call.h), and no path has to fit in PATH_MAX.

#include <QComboBox>
#include <chrono>
#include <exception>
#include <utility>

#include "main/busy_work.h"
#include "main/folder_list.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/folder_call.h"

namespace {

constexpr std::size_t kEntriesBetweenClockReads = 256;

// A folder entered: held open, listed, and the current directory.
struct EnteredFolder {
    std::shared_ptr<const maps::OpenFolder> folder;
    maps::FolderListing listing;
    std::string path;
};

}  // namespace

void Form1::ChangeFolder(const std::string& relativePath)
{
    const maps::FolderWay way = maps::WayFrom(folderPath_, relativePath);
    const std::string& target = way.path;
    const bool fromRoot = way.fromRoot;
    std::optional<EnteredFolder> entered;
    try {
        entered = CallForResult(target, [from = Folder(), relativePath, target, fromRoot](CallProgress& progress) {
            auto folder = std::make_shared<const maps::OpenFolder>(
                fromRoot ? maps::OpenFolder::Absolute(target, target) : FolderToCall(from)->Open(relativePath, target));
            maps::FolderListing listing = maps::ListFolder(*folder, target, [&progress] { progress.Made(); });
            // A window that gave up on the call shows another folder by now.
            if (progress.GivenUp())
                return EnteredFolder{};
            folder->MakeCurrent(target);
            return EnteredFolder{std::move(folder), std::move(listing), maps::CurrentFolderPath()};
        });
    } catch (const std::exception& error) {
        // Nothing has changed: the list and the commands stay on the old folder.
        Warn(ErrorText(error));
        return;
    }
    if (!entered) {
        WarnNoAnswer(target);
        return;
    }
    folder_ = std::move(entered->folder);
    folderPath_ = std::move(entered->path);
    ShowCurrentFolder(std::move(entered->listing));
}

std::optional<maps::FolderListing> Form1::ListCurrentFolder(bool& answered, BusyWork* busy)
{
    answered = true;
    try {
        auto listed = CallForResult(folderPath_, [folder = Folder(), busy](CallProgress& progress) {
            auto handle = FolderToCall(folder);
            std::size_t entries = 0;
            std::chrono::steady_clock::time_point lastShown{};
            maps::FolderListing listing = maps::ListFolder(*handle, folder.path, [&] {
                progress.Made();
                ++entries;
                // The count is not known before the end: the dialog shows
                // that work goes on, not how much is left. The clock is read
                // every few hundred entries: read for each, it costs a
                // folder of a million maps tens of milliseconds.
                if (!busy || entries % kEntriesBetweenClockReads != 0)
                    return;
                if (const auto now = std::chrono::steady_clock::now(); now - lastShown >= BusyWork::kShownEvery) {
                    lastShown = now;
                    progress.Show([busy, entries] { busy->Show(entries, 0); });
                }
            });
            return std::make_pair(std::move(handle), std::move(listing));
        });
        if (!listed) {
            answered = false;
            WarnNoAnswer(folderPath_);
            return std::nullopt;
        }
        folder_ = std::move(listed->first);
        return std::move(listed->second);
    } catch (const std::exception& error) {
        Warn(FailureText(error, tr("Cannot list the maps of the folder \"%1\"").arg(DisplayFileName(folderPath_))));
        return std::nullopt;
    }
}

void Form1::ShowWhereTheProgramIs()
{
    // A current directory removed under the program fails on reading, with a
    // message, rather than the start-up.
    folderPath_ = maps::CurrentFolderPath();
    folder_.reset();
    bool answered = true;
    ShowCurrentFolder(ListCurrentFolder(answered).value_or(maps::FolderListing{}));
}

void Form1::ShowCurrentFolder(maps::FolderListing listing)
{
    fileList_->SetEntries(std::move(listing.maps));
    folderList_->ShowFolder(folderPath_, listing.subfolders);
    FolderChanged();
}

HeldFolder Form1::Folder() const
{
    return {folderPath_, folder_};
}

// From the system's table alone: asking each drive for its size or label,
// as a list of drives with free space would, hangs on one that does not
// answer.
void Form1::FillDriveList()
{
    const std::vector<std::string> drives = maps::ListDrives();
    for (const std::string& drive : drives)
        driveList_->addItem(DisplayFileName(drive));
    if (const std::optional<std::size_t> current = maps::DriveOf(drives, folderPath_))
        driveList_->setCurrentIndex(static_cast<int>(*current));
}
