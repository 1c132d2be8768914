// SPDX-License-Identifier: MIT
// A run carried by a child process that is held, alive, at a point of its
// choosing while the test looks at what it made, as another program's run
// under way. POSIX only.
#pragma once

#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

class RunningChild {
public:
    // Waits at the child's hold until Release().
    using Hold = std::function<void()>;

    // Runs `work` in a child and returns once it reached its hold, or ended
    // without reaching it (holding() tells).
    explicit RunningChild(const std::function<void(const Hold& hold)>& work)
    {
        int reached[2];
        if (::pipe(reached) != 0 || ::pipe(release_) != 0)
            throw std::runtime_error("no pipe");
        child_ = ::fork();
        if (child_ < 0)
            throw std::runtime_error("no fork");
        if (child_ == 0) {
            ::close(reached[0]);
            ::close(release_[1]);
            const Hold hold = [&] {
                const char byte = 1;
                [[maybe_unused]] const ssize_t put = ::write(reached[1], &byte, 1);
                char end = 0;
                [[maybe_unused]] const ssize_t got = ::read(release_[0], &end, 1);
            };
            try {
                work(hold);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "the child's run failed: %s\n", error.what());
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(reached[1]);
        ::close(release_[0]);
        char byte = 0;
        holding_ = ::read(reached[0], &byte, 1) == 1;
        ::close(reached[0]);
    }
    ~RunningChild() { Release(); }
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    bool holding() const { return holding_; }

    // Lets the child go on from its hold and waits for its end: true when it
    // ended by itself with success.
    bool Release()
    {
        if (child_ <= 0)
            return exitedWell_;
        ::close(release_[1]);
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        exitedWell_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return exitedWell_;
    }

private:
    pid_t child_ = -1;
    int release_[2] = {-1, -1};
    bool holding_ = false;
    bool exitedWell_ = false;
};

}  // namespace test_support
