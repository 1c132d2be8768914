// SPDX-License-Identifier: MIT
#include "commands.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Starts other programs through posix_spawn from a list of words whose first is the program, so
// spaces and quotes in a word need no escaping. RunCommand resolves the program with FindProgram,
// waits for its end and returns what it wrote; SpawnQuietly only starts it, and its caller must
// reap the child with WaitForChild. A failure to start is reported in the return value, not
// thrown: status stays -1 and output says why.
extern char** environ;

namespace test_support {

namespace {

// The pointers borrow the strings of `command`, which must outlive the spawn call. The null
// pointer ends the list, as exec requires.
std::vector<char*> Argv(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

std::string FindProgram(const std::string& name)
{
    std::string folders = "/usr/local/sbin:/usr/sbin:/sbin";
    if (const char* path = std::getenv("PATH"))
        folders = std::string(path) + ":" + folders;
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        // An empty entry, as between the colons of "/bin::/usr/bin", is skipped rather than read
        // as the current directory.
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

CommandResult RunCommand(const std::vector<std::string>& command)
{
    CommandResult result;
    const std::string program = FindProgram(command.front());
    if (program.empty()) {
        result.output = command.front() + " is not installed";
        return result;
    }
    int pipeEnds[2];
    // With O_CLOEXEC the child loses both original ends when it execs; only the copies made by
    // dup2 below, on its output and error, stay open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.output = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv = Argv(command);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // posix_spawn returns the error number itself, so the message comes from `spawned`, not errno.
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        result.output = program + ": " + std::strerror(spawned);
        return result;
    }
    // A FUSE daemon keeps the pipe open once it goes into the background:
    // read only what the command wrote before it exited.
    const int status = WaitForChild(child);
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // Ends at 0 when no writer is left, or at -1 when a background daemon still holds the pipe and
    // nothing more is waiting.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Failure(const std::vector<std::string>& command, const CommandResult& result)
{
    std::string text = command.front() + " failed";
    // Cuts trailing line feeds: for "busy\n\n" the last other character is at 3, so 4 are kept.
    // With line feeds alone, npos + 1 wraps to 0 and nothing is kept.
    if (!result.output.empty())
        text += ": " + result.output.substr(0, result.output.find_last_not_of('\n') + 1);
    return text;
}

pid_t SpawnQuietly(const std::vector<std::string>& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Argv(command);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

int WaitForChild(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace test_support
