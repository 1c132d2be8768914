// SPDX-License-Identifier: MIT
#pragma once

#include "cli/command.h"

namespace cli {

// Parses the arguments (argv[0] included) and runs the command in the
// folder -C names, or the current one; gives the exit status. The current
// directory is the caller's again when it returns.
int Run(int argc, const char* const* argv, Context& context);

}  // namespace cli
