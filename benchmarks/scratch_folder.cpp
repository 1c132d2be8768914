#include "scratch_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quellmir-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::MakeSubfolder(const std::string& name) const
{
    std::filesystem::path folder = path_ / name;
    std::filesystem::create_directory(folder);
    return folder;
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

CurrentDirectory::~CurrentDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

void FlushFileSystems()
{
    sync();
}

}  // namespace bench
