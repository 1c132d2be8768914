// SPDX-License-Identifier: MIT
// A run carried by a child process and killed with SIGKILL, as a crash
// kills it: at a step the run reaches (the child kills itself there), or at
// a random moment after the run says it started. POSIX only.
#pragma once

#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace test_support {

// What the child's run calls at each of its steps.
class ChildSteps {
public:
    ChildSteps(long killAt, int startedPipe) : killAt_(killAt), startedPipe_(startedPipe) {}
    void Step()
    {
        if (step_ == 0 && startedPipe_ >= 0) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t put = ::write(startedPipe_, &byte, 1);
        }
        if (step_++ == killAt_)
            ::raise(SIGKILL);
    }

private:
    long killAt_;
    int startedPipe_;
    long step_ = 0;
};

// How the child ended.
enum class ChildEnd { Killed, Exited };

// Runs `run` in a child. With killAt >= 0 the child dies at that step; with
// killAfterMicroseconds >= 0 the parent kills it that long after its first
// step, or it ends first. The child never returns into the test.
inline ChildEnd RunInChild(const std::function<void(ChildSteps&)>& run, long killAt,
                           long killAfterMicroseconds = -1)
{
    int started[2];
    if (::pipe(started) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("no fork");
    if (child == 0) {
        ::close(started[0]);
        ChildSteps steps(killAt, started[1]);
        try {
            run(steps);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the child's run failed: %s\n", error.what());
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(started[1]);
    if (killAfterMicroseconds >= 0) {
        char byte = 0;
        // The first step's byte, or the end of the pipe when the child ended first.
        if (::read(started[0], &byte, 1) == 1) {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
            ::kill(child, SIGKILL);
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    // Open until the child's end, so that its first step's write never meets a closed pipe.
    ::close(started[0]);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? ChildEnd::Killed : ChildEnd::Exited;
}

}  // namespace test_support
