// SPDX-License-Identifier: MIT
#include "cli/system.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cli {

// Asks a POSIX system about the standard streams and the current folder, and sets two things for
// the whole process: how a write to a closed pipe ends and how far glibc's heaps grow at a time.
void IgnoreBrokenPipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void GrowMemoryInLargeSteps()
{
#ifdef __GLIBC__
    // A reader's heap is then made with its first 4 MiB ready.
    ::mallopt(M_TOP_PAD, 4 << 20);
#endif
}

void GrowMemoryInSmallSteps()
{
#ifdef __GLIBC__
    ::mallopt(M_TOP_PAD, 128 << 10);
#endif
}

std::uintmax_t CurrentFolderBytes()
{
    struct stat status {};
    return ::stat(".", &status) == 0 && S_ISDIR(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) != 0;
}

bool StandardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

std::string ReopenableNameOf(std::FILE* stream)
{
    const int descriptor = ::fileno(stream);
    struct stat status {};
    // The offset is the descriptor's, which stdio moves by whole buffers, so this has to be called
    // before anything is read from the stream.
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::lseek(descriptor, 0, SEEK_CUR) != 0)
        return {};
    return "/dev/fd/" + std::to_string(descriptor);
}

}  // namespace cli
