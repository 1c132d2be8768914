// SPDX-License-Identifier: MIT
// The commands, one file each.
#pragma once

#include <memory>

#include "cli/command.h"

namespace cli {

// Factories with the signature CommandEntry::make asks for, so the command table can point to
// them; the caller owns the command it gets and defines its options before running it.
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakeShowCommand();
std::unique_ptr<Command> MakeEnableCommand();
std::unique_ptr<Command> MakeDisableCommand();
std::unique_ptr<Command> MakeSaveCommand();
std::unique_ptr<Command> MakeApplyCommand();
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeViewCommand();
std::unique_ptr<Command> MakeImportCommand();

}  // namespace cli
