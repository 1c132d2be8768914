// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

// Runs a program by way of a helper process and returns the time taken and the peak memory. The
// helper gets the program as its arguments and a pipe as descriptor 3; the parent reads that pipe
// to its end, then waits for the exit status.
extern char** environ;

namespace bench {

ChildRun RunChild(const std::string& peakMemory, const std::string& program,
                  const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    int report[2];
    // Close-on-exec shuts both ends in the child, leaving only the copy made at descriptor 3.
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> words{peakMemory, program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must stay unchanged until the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, peakMemory.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this write end is open, the read loop below cannot see the pipe's end.
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        throw std::system_error(spawned, std::generic_category(), peakMemory);
    }
    std::string peak;
    char buffer[64];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        peak.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A report of "2048" gives 2,097,152 bytes.
    run.peakBytes = peak.empty() ? 0 : std::stod(peak) * 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed in " + folder.string());
    return run;
}

}  // namespace bench
