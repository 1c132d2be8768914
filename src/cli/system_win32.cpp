// SPDX-License-Identifier: MIT
#include "cli/system.h"

#include <io.h>

namespace cli {

// Answers the terminal questions through the C runtime; the other functions do nothing or return
// the value that stands for unknown.
void IgnoreBrokenPipe() {}

void GrowMemoryInLargeSteps() {}

void GrowMemoryInSmallSteps() {}

std::uintmax_t CurrentFolderBytes()
{
    return 0;
}

bool StandardOutputIsTerminal()
{
    return ::_isatty(1) != 0;
}

bool StandardInputIsTerminal()
{
    return ::_isatty(0) != 0;
}

std::string ReopenableNameOf(std::FILE*)
{
    return {};
}

}  // namespace cli
