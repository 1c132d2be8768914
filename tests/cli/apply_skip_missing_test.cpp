// SPDX-License-Identifier: MIT
// apply --skip-missing: the rest of a set whose names are partly no maps here.
#include <gtest/gtest.h>

#include "cli_case.h"

namespace {

using namespace cli_testing;

// Runs apply --skip-missing on three maps with sets that name absent files. An absent name is
// reported once, even when listed twice as ghost.mpr is, and does not raise the exit status. A
// name conflict still does: the last case expects status 2, no standard output and an untouched
// folder.
TEST(QuellmirCli, ApplySkipMissing)
{
    // Listed maps become enabled and the unlisted alpha.mpr disabled. Gamma.MPR is renamed to
    // lower case only when the set lists it; the dry run, whose set omits it, prints alpha's
    // rename alone.
    const Folder applied =
        Renamed(kThree, {{"alpha.mpr", "alpha.mps"}, {"beta.mps", "beta.mpr"}, {"Gamma.MPR", "Gamma.mpr"}});
    RunCases({
        {"the names with no map are told and skipped, the rest applied",
         With(kThree, {{"set", "beta.mpr\nghost.mpr\nGamma.MPR\nlost.mps\nghost.mpr\n"}}),
         {"apply", "set", "--skip-missing"},
         "alpha.mpr -> alpha.mps\nbeta.mps -> beta.mpr\nGamma.MPR -> Gamma.mpr\n",
         0,
         With(applied, {{"set", "beta.mpr\nghost.mpr\nGamma.MPR\nlost.mps\nghost.mpr\n"}}),
         "quellmir-cli: \"ghost.mpr\" of the set \"set\" is no map of this folder; it is skipped.\n"
         "quellmir-cli: \"lost.mps\" of the set \"set\" is no map of this folder; it is skipped.\n"},
        {"with --dry-run it prints the rest and renames nothing",
         With(kThree, {{"set", "ghost.mpr\n"}}),
         {"apply", "set", "--skip-missing", "--dry-run"},
         "alpha.mpr -> alpha.mps\n",
         0,
         {},
         "quellmir-cli: \"ghost.mpr\" of the set \"set\" is no map of this folder; it is skipped.\n"},
        {"a taken name still refuses the whole set",
         With(kThree, {{"set", "ghost.mpr\n"}, {"alpha.mps", "taken"}}),
         {"apply", "set", "--skip-missing"},
         "",
         2,
         {},
         "quellmir-cli: \"ghost.mpr\" of the set \"set\" is no map of this folder; it is skipped.\n"
         "quellmir-cli: Cannot disable \"alpha.mpr\": \"alpha.mps\" already exists.\n"
         "quellmir-cli: Nothing was renamed: the set \"set\" cannot be applied as a whole.\n"},
    });
}

}  // namespace
