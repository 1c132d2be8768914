// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <atomic>
#include <cstdio>
#include <random>

#include "files.h"
#include "utf8_path.h"

namespace test_support {

// Makes a folder with a name of its own below the temporary folder, puts files and subfolders into
// it under UTF-8 names, and removes the whole tree in the destructor.
ScratchFolder::ScratchFolder()
{
    // Random, so that runs of several test programs at once never meet.
    static const std::string run = std::to_string(std::random_device{}());
    static std::atomic<unsigned> count{0};
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    // create_directory() gives false for a folder that already exists, so the loop goes on to the
    // next number; other failures throw.
    do
        path_ = temporary / ("quellmir-test-" + run + "-" + std::to_string(count++));
    while (!std::filesystem::create_directory(path_));
}

ScratchFolder::~ScratchFolder()
{
    // Only reported, since an exception leaving a destructor would end the program.
    if (!RemoveTree(path_))
        std::fprintf(stderr, "cannot remove all of %s\n", path_.string().c_str());
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const
{
    const std::filesystem::path file = path_ / Utf8Path(name);
    WriteFile(file, content);
    return Utf8String(file);
}

std::filesystem::path ScratchFolder::MakeSubfolder(const std::string& name) const
{
    const std::filesystem::path folder = path_ / Utf8Path(name);
    std::filesystem::create_directory(folder);
    return folder;
}

}  // namespace test_support
