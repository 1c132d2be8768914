// SPDX-License-Identifier: MIT
// Folder navigation: the file list shows the process's current directory, and
// the directory list moves it one step at a time. The list, the reads and the
// renames all go through the current directory, so they cannot disagree, and
// no path has to fit in PATH_MAX.

#include <QComboBox>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "main/folder_list.h"
#include "main/form1.h"
#include "main/pick_list.h"
#include "shared/file_names.h"

namespace {

// The current directory's path; "." when the system cannot give it (the
// folder was removed, say).
std::string CurrentPath()
{
    std::error_code unknown;
    std::string path = std::filesystem::current_path(unknown).string();
    return unknown ? std::string(".") : path;
}

// The way back should a change fail halfway; a folder that cannot be read
// can still be returned to.
int OpenCurrentDirectory()
{
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0 ? folder : ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::vector<std::string> Steps(const std::string& relativePath)
{
    std::vector<std::string> steps;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (end > start)
            steps.push_back(relativePath.substr(start, end - start));
        start = end + 1;
    }
    return steps;
}

}  // namespace

void Form1::ChangeFolder(const std::string& relativePath)
{
    const std::string target = (std::filesystem::path(folderPath_) / relativePath).lexically_normal().string();
    const int previous = OpenCurrentDirectory();
    const auto goBack = [&] {
        if (previous >= 0 && ::fchdir(previous) == 0)
            return;
        // Stranded elsewhere: show where the program now is, so the list and
        // the commands still agree.
        ShowWhereTheProgramIs();
    };

    for (const std::string& step : Steps(relativePath)) {
        if (::chdir(step.c_str()) != 0) {
            const int error = errno;
            goBack();
            Warn(tr("Cannot list the maps of the folder \"%1\": %2.")
                     .arg(DisplayFileName(target), QString::fromLocal8Bit(std::strerror(error))));
            if (previous >= 0)
                ::close(previous);
            return;
        }
    }

    const std::string before = folderPath_;
    folderPath_ = CurrentPath();
    const std::optional<maps::FolderListing> listing = ListCurrentFolder();
    if (listing) {
        ShowCurrentFolder(*listing);
    } else {
        folderPath_ = before;
        goBack();
    }
    if (previous >= 0)
        ::close(previous);
}

std::optional<maps::FolderListing> Form1::ListCurrentFolder()
{
    // The core names the folder it is given, here "."; the user needs its path.
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        Warn(tr("Cannot list the maps of the folder \"%1\": %2.")
                 .arg(DisplayFileName(folderPath_), QString::fromLocal8Bit(std::strerror(errno))));
        return std::nullopt;
    }
    ::close(folder);
    try {
        return maps::ListFolder(".");
    } catch (const std::exception& error) {
        Warn(ErrorText(error));
        return std::nullopt;
    }
}

void Form1::ShowWhereTheProgramIs()
{
    // A current directory removed under the program fails on reading, with a
    // message, rather than the start-up.
    folderPath_ = CurrentPath();
    ShowCurrentFolder(ListCurrentFolder().value_or(maps::FolderListing{}));
}

void Form1::ShowCurrentFolder(const maps::FolderListing& listing)
{
    file1_->SetEntries(listing.maps);
    dir1_->ShowFolder(folderPath_, listing.subfolders);
}

// From the kernel's table alone: asking each volume for its size, as a
// list of drives with free space would, hangs on one that does not answer.
void Form1::FillDriveList()
{
    const std::vector<maps::MountPoint> mounts = maps::ListMountPoints();
    for (const maps::MountPoint& mount : mounts)
        drive1_->addItem(DisplayFileName(mount.path));
    if (const std::optional<std::size_t> current = maps::MountPointOf(mounts, folderPath_))
        drive1_->setCurrentIndex(static_cast<int>(*current));
}
