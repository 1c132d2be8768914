// SPDX-License-Identifier: MIT
// Files named like maps that must never be opened or read: a FIFO whose
// writer waits, and files of kernel file systems. Every way the core reads a
// file is tried: a single read, the viewer's read and a search, with each
// type a listing can give.
#include "maps/maps.h"
#include "error_of.h"
#include "support/scratch_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace maps {
namespace {

using testing::ErrorOf;
using test_support::ScratchFolder;
namespace fs = std::filesystem;

// The message of the one way of reading `file`.
using Reading = std::function<std::string(const std::string& file)>;

std::string SearchError(const std::string& file, EntryType type)
{
    const std::vector<SearchResult> results = SearchMaps({{file, type}}, MapSearch{});
    return results.size() == 1 ? results.front().error : "no result";
}

struct Way {
    const char* what;
    Reading read;
};

const Way kWays[] = {
    {"ReadMapHeader", [](const std::string& file) { return ErrorOf([&] { ReadMapHeader(file); }); }},
    {"ReadMapText", [](const std::string& file) { return ErrorOf([&] { ReadMapText(OpenFolder::Current("."), file, 1 << 20); }); }},
    {"search, listed as a link", [](const std::string& file) { return SearchError(file, EntryType::Symlink); }},
    {"search, type unknown", [](const std::string& file) { return SearchError(file, EntryType::Unknown); }},
};

std::string Refusal(const std::string& file, const std::string& reason)
{
    return "Cannot read map \"" + file + "\": " + reason + ".";
}

// A writer blocked in opening the FIFO until a reader opens it; were it let
// go and the reader gone, its write would kill it with SIGPIPE.
class WaitingWriter {
public:
    explicit WaitingWriter(const std::string& fifo)
    {
        child_ = ::fork();
        if (child_ == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            const char message[] = "written";
            const bool written = fd >= 0 && ::write(fd, message, sizeof message) == sizeof message;
            ::_exit(written ? 0 : 1);
        }
    }
    ~WaitingWriter()
    {
        if (child_ > 0 && !exited_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    // True once the writer is blocked in opening the FIFO (seen from the
    // system call it sleeps in), so that a reader's open would let it go.
    bool Blocked() const
    {
        const std::string syscall = "/proc/" + std::to_string(child_) + "/syscall";
        for (int i = 0; child_ > 0 && i < 500; ++i) {
            std::ifstream in(syscall);
            long number = -1;
            if (in >> number && number == SYS_openat)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // True while the writer still waits, checked for a moment: a reader that
    // opened the FIFO lets it go on at once.
    bool StillWaiting()
    {
        for (int i = 0; i < 20; ++i) {
            int status = 0;
            if (::waitpid(child_, &status, WNOHANG) == child_) {
                exited_ = true;
                status_ = status;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Lets the writer go on as a reader would and tells whether it wrote and
    // ended normally.
    bool ReleaseAndFinish(const std::string& fifo)
    {
        if (exited_)
            return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
        const int reader = ::open(fifo.c_str(), O_RDONLY);
        char buffer[16];
        const bool read = reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0;
        int status = 0;
        ::waitpid(child_, &status, 0);
        exited_ = true;
        if (reader >= 0)
            ::close(reader);
        return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t child_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

TEST(SpecialFiles, AFifoWithAWaitingWriterIsNeverOpened)
{
    ScratchFolder folder;
    const std::string fifo = (folder.path() / "pipe.mpr").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        WaitingWriter writer(fifo);
        ASSERT_TRUE(writer.Blocked());
        EXPECT_EQ(way.read(fifo), Refusal(fifo, "it is not a regular file"));
        EXPECT_TRUE(writer.StillWaiting());
        EXPECT_TRUE(writer.ReleaseAndFinish(fifo));
    }
}

TEST(SpecialFiles, ASearchRefusesWhatTheListingCallsNoRegularFileWithoutOpeningIt)
{
    // The listing's type is taken as it stands: even a regular file listed
    // as something else is not opened.
    ScratchFolder folder;
    const std::string file = folder.Write("odd.mpr", "[Basic]\r\n");
    EXPECT_EQ(SearchError(file, EntryType::Other), Refusal(file, "it is not a regular file"));
}

TEST(SpecialFiles, FilesOfKernelFileSystemsAreRefused)
{
    const std::string kernel = "it lies on a kernel file system such as /proc or /sys, whose files are not maps";
    ScratchFolder folder;
    std::vector<std::string> targets{"/proc/self/pagemap", "/proc/self/status"};
    for (const char* candidate : {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state"})
        if (fs::is_regular_file(candidate))
            targets.emplace_back(candidate);
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const std::string link = (folder.path() / "kernel.mpr").string();
        fs::remove(link);
        fs::create_symlink(target, link);
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.what);
            EXPECT_EQ(way.read(link), Refusal(link, kernel));
        }
        // Listed in a folder of a kernel file system: refused for the folder.
        EXPECT_EQ(SearchError(target, EntryType::RegularFile), Refusal(target, kernel));
    }
}

}  // namespace
}  // namespace maps
