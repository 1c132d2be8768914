// SPDX-License-Identifier: MIT
#include "stopped_mount.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "commands.h"
#include "fuse_mount.h"

namespace test_support {

namespace {

// Mounts a folder through a bindfs child process, freezes and wakes that child by signals, and
// takes the mount down again. The constructor goes from daemon to mount to watchdog and keeps a
// skip reason when one of its checks fails. The watchdog blocks on a pipe whose write end the test
// process holds, so the end of that process wakes it.
bool Unmount(const std::string& mountPoint)
{
    const pid_t child = SpawnQuietly({"fusermount3", "-uz", mountPoint});
    if (child < 0)
        return ::umount2(mountPoint.c_str(), MNT_DETACH) == 0;
    const int status = WaitForChild(child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string EnterPrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own (unshare: ") + std::strerror(errno) + ")";
    // Where the mounts are shared, a new namespace alone would still pass mounts made here on to
    // the old one.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the mounts cannot be made private: ") + std::strerror(errno);
    return {};
}

StoppedMount::StoppedMount(const std::string& source, const std::string& mountPoint) : mountPoint_(mountPoint)
{
    skipReason_ = FuseUnusableReason();
    if (!skipReason_.empty())
        return;
    // In the foreground, so that the daemon is the process spawned here.
    daemon_ = SpawnQuietly({"bindfs", "-f", source, mountPoint});
    if (daemon_ < 0) {
        skipReason_ = "bindfs cannot be started";
        return;
    }
    // At most 250 waits of 20 ms, five seconds in all.
    for (int wait = 0; wait < 250 && !IsMountPoint(mountPoint); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!IsMountPoint(mountPoint)) {
        skipReason_ = "bindfs started but nothing is mounted";
        ::kill(daemon_, SIGTERM);
        WaitForChild(daemon_);
        // Already waited for, so the destructor must not signal or await this process id again.
        daemon_ = -1;
        return;
    }

    // Everything the watchdog needs is made before the fork: the child of a
    // process with threads may only make system calls.
    int ends[2];
    // O_CLOEXEC keeps the write end out of programs started later, where a copy would hold back
    // the end of file.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        skipReason_ = std::string("no pipe for the watchdog: ") + std::strerror(errno);
        return;
    }
    const std::string program = "/usr/bin/fusermount3";
    const char* const argv[] = {"fusermount3", "-uz", mountPoint_.c_str(), nullptr};
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t daemon = daemon_;
    watchdog_ = ::fork();
    if (watchdog_ == 0) {
        ::close(ends[1]);
        // Output to nowhere: CTest waits for whoever holds its pipes.
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        char byte;
        // Nothing is written to the pipe, so this returns at end of file, once the write end is
        // closed.
        while (::read(ends[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::kill(daemon, SIGCONT);
        ::execv(program.c_str(), const_cast<char* const*>(argv));
        ::umount2(argv[2], MNT_DETACH);
        ::_exit(0);
    }
    ::close(devNull);
    ::close(ends[0]);
    watchdogPipe_ = ends[1];
}

StoppedMount::~StoppedMount()
{
    if (daemon_ >= 0) {
        // A stopped daemon neither answers calls on the mount nor acts on SIGTERM, so it has to
        // run first.
        Resume();
        if (!Unmount(mountPoint_))
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
        ::kill(daemon_, SIGTERM);
        WaitForChild(daemon_);
    }
    // Closed before the wait below: the watchdog ends only after this end of file, and the other
    // order would hang.
    if (watchdogPipe_ >= 0)
        ::close(watchdogPipe_);
    if (watchdog_ > 0)
        WaitForChild(watchdog_);
}

void StoppedMount::Stop()
{
    ::kill(daemon_, SIGSTOP);
}

void StoppedMount::Resume()
{
    ::kill(daemon_, SIGCONT);
}

}  // namespace test_support
