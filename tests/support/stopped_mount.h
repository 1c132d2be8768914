// SPDX-License-Identifier: MIT
// A bindfs mount whose daemon the test stops (SIGSTOP), so that every call
// on the mount hangs as on a NAS gone to sleep. Such a mount hangs every
// process that touches it, so these tests run in a mount namespace of their
// own (EnterPrivateMountNamespace, before any thread starts), and a watchdog
// process wakes the daemon and unmounts lazily when the test process ends
// in any way, a crash or a kill by timeout included.
#pragma once

#include <string>
#include <sys/types.h>

namespace test_support {

// Empty when the process now has mounts of its own, else why not.
std::string EnterPrivateMountNamespace();

class StoppedMount {
public:
    // Mounts `source` at `mountPoint` (both existing folders).
    StoppedMount(const std::string& source, const std::string& mountPoint);
    // Wakes the daemon and unmounts.
    ~StoppedMount();
    StoppedMount(const StoppedMount&) = delete;
    StoppedMount& operator=(const StoppedMount&) = delete;

    // Empty when mounted.
    const std::string& SkipReason() const { return skipReason_; }

    void Stop();
    void Resume();

private:
    std::string mountPoint_;
    std::string skipReason_;
    pid_t daemon_ = -1;
    pid_t watchdog_ = -1;
    int watchdogPipe_ = -1;
};

}  // namespace test_support
