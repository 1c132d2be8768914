// SPDX-License-Identifier: MIT
#include "bare_file_ops.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace bench {

// Performs single file jobs with bare system and stdio calls, each function standing alone except
// that the parallel reader runs ReadFirstBlock on its threads. Relative names are resolved against
// the current directory. A stat, open or rename that fails throws with errno and the name.
std::size_t ReadFirstBlock(const std::string& fileName)
{
    struct stat info {};
    if (fstatat(AT_FDCWD, fileName.c_str(), &info, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), fileName);
    }
    int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), fileName);
    }
    char block[4096];
    ssize_t got = read(fd, block, sizeof block);
    close(fd);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void ReadFirstBlocksInParallel(const std::vector<std::string>& fileNames, unsigned threads)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> readers;
    for (unsigned t = 0; t < threads; ++t) {
        readers.emplace_back([&] {
            // The atomic next++ hands an index to one thread only, so no file is read twice. A
            // thread ends at its first index past the last file.
            for (std::size_t i = next++; i < fileNames.size(); i = next++) {
                ReadFirstBlock(fileNames[i]);
            }
        });
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
}

int ReadThroughMapSection(const std::string& fileName)
{
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) {
        throw std::system_error(errno, std::generic_category(), fileName);
    }
    char line[512];
    int lines = 0;
    // -1 until the section line is seen, then the count of lines after it.
    int afterMap = -1;
    while (afterMap < 5 && std::fgets(line, sizeof line, file)) {
        ++lines;
        if (afterMap >= 0) {
            ++afterMap;
        } else if (strcasecmp(line, "[map]\r\n") == 0) {
            afterMap = 0;
        }
    }
    std::fclose(file);
    return afterMap == 5 ? lines : 0;
}

void RenameNoReplace(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        throw std::system_error(errno, std::generic_category(), "rename " + from + " to " + to);
    }
}

}  // namespace bench
