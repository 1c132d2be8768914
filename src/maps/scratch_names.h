// SPDX-License-Identifier: MIT
// The hidden names the core's renames move a file to for a moment (a file
// moved aside, a claim, a change of letter case). Internal to the core.
#pragma once

#include <string>

namespace maps {

// The bare name ".quellmir-TOKEN-N.tmp": a temporary's form
// (temporary_files.h) under this process's own token, for which no run file
// is ever made, so that no rule takes one for a killed run's leftover:
// between two steps of a rename it may hold the only copy of a map. Unique
// only with the exclusive create or no-replace rename that takes it.
std::string ScratchName(unsigned long number);

}  // namespace maps
