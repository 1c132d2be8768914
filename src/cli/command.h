// SPDX-License-Identifier: MIT
// What every command of quellmir-cli is: its options, and a run that gives
// the exit status.
#pragma once

#include <cstdio>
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
    kPartlyDone = 1,   // done, but some map could not be read or renamed, or renames made and not all told
    kNothingDone = 2,  // usage error, invalid pattern, folder that cannot be listed, output lost
};

// Where a command writes. beforeRename is a seam for tests: it runs before
// each rename, so a test can change the folder as another program would.
struct Context {
    std::ostream& out;
    std::ostream& err;
    std::function<void(const std::string& from, const std::string& to)> beforeRename;
    bool outIsTerminal = false;  // standard output is a terminal
    std::FILE* in = stdin;       // standard input, which import - reads
    bool inIsTerminal = false;   // standard input is a terminal
    bool renamed = false;        // set by a command once it has renamed a file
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
    // Runs in the folder; an exception that escapes ends it with exit 2, or
    // 1 once it has renamed a file.
    virtual int Run(Context& context) = 0;
    // Whether the run, as its options stand, renames files: it then goes on
    // to the end of its plan when its output is lost.
    virtual bool Renames() const { return false; }
};

struct CommandEntry {
    const char* name;
    const char* description;
    std::unique_ptr<Command> (*make)();
};

}  // namespace cli
