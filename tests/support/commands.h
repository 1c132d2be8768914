// SPDX-License-Identifier: MIT
// Other programs run by a test (mkfs, losetup, FUSE daemons), without a
// shell. POSIX only.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace test_support {

// The program's full name from PATH and the sbin folders, where mkfs and
// losetup live but a user's PATH may not reach; empty when not installed.
std::string FindProgram(const std::string& name);

struct CommandResult {
    int status = -1;  // the exit status, -1 when it did not exit normally
    std::string output;
};

// Runs the command to its end, its output and errors captured.
CommandResult RunCommand(const std::vector<std::string>& command);
// "COMMAND failed: OUTPUT", for a skip reason.
std::string Failure(const std::vector<std::string>& command, const CommandResult& result);

// Starts the program found on PATH with its output thrown away; its process
// id, or -1.
pid_t SpawnQuietly(const std::vector<std::string>& command);
// Waits for the child to end; its wait status.
int WaitForChild(pid_t child);

}  // namespace test_support
