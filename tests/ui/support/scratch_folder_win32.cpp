// SPDX-License-Identifier: MIT
// The scratch folder on Windows, whose names are all UTF-16 and whose paths
// are kept short enough to spell: the standard library reaches every entry.
#include "scratch_folder.h"

#include <QDir>
#include <QtGlobal>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "shared/file_names.h"

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string NameOf(const fs::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace

bool RemoveTree(const std::string& path)
{
    std::error_code error;
    // A file left read-only by a test is given back its rights to go.
    for (auto entry = fs::recursive_directory_iterator(PathOf(path), error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, error);
    fs::remove_all(PathOf(path), error);
    return !error;
}

ScratchFolder::ScratchFolder()
{
    std::random_device random;
    const fs::path temp = PathOf(FileNameBytes(QDir::tempPath()));
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        // In Windows' own spelling, as the core gives the current folder.
        const fs::path folder = (temp / ("quellmir-test-" + std::to_string(random()))).make_preferred();
        std::error_code error;
        if (fs::create_directory(folder, error))
            path_ = NameOf(folder);
    }
    if (path_.empty())
        return;
    previous_ = NameOf(fs::current_path());
    std::error_code error;
    fs::current_path(PathOf(path_), error);
    if (error) {
        fs::remove(PathOf(path_), error);
        path_.clear();
    }
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty())
        return;
    std::error_code error;
    fs::current_path(PathOf(previous_), error);
    if (error)
        qWarning("cannot return to the folder the test started in");
    if (!RemoveTree(path_))
        qWarning("cannot remove all of %s", path_.c_str());
}

QString ScratchFolder::QPath() const
{
    return DisplayFileName(path_);
}
