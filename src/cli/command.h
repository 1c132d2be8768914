// SPDX-License-Identifier: MIT
// What every command of quellmir-cli is: its options, and a run that gives
// the exit status.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace cli {

enum ExitStatus : int {
    kDone = 0,         // all done
    kPartlyDone = 1,   // done, but some map could not be read or renamed
    kNothingDone = 2,  // usage error, invalid pattern, folder that cannot be listed
};

// Where a command writes. beforeRename is a seam for tests: it runs before
// each rename, so a test can change the folder as another program would.
struct Context {
    std::ostream& out;
    std::ostream& err;
    std::function<void(const std::string& from, const std::string& to)> beforeRename;
};

// Ends a command before it has done anything (exit 2); the message names
// what and why, as the core's messages do.
class NothingDone : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Command {
public:
    virtual ~Command() = default;
    // Adds the command's options and arguments.
    virtual void Define(CLI::App& command) = 0;
    // Runs in the folder; maps::MapError and NothingDone that escape end it with exit 2.
    virtual int Run(Context& context) = 0;
};

struct CommandEntry {
    const char* name;
    const char* description;
    std::unique_ptr<Command> (*make)();
};

}  // namespace cli
