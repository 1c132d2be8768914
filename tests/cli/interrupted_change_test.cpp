// SPDX-License-Identifier: MIT
// quellmir-cli after one of its runs was killed midway: check reports the
// journal and changes nothing; the next command that changes the folder
// takes the killed run back first and says so.
#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

#include "cli_case.h"
#include "support/killed_child.h"

namespace cli_testing {

namespace {

// Drives the command line in-process on a scratch folder of three maps, with string streams
// standing in for the terminal. A child process is killed partway through disabling them all, and
// the folder it leaves is what the later commands start from. Their order matters: check and the
// dry run must come while the journal is still there, because the enable after them undoes the
// killed run.
struct Told {
    std::string out;
    std::string err;
    int status;
};

Told RunIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    const int status = RunCli(In(folder, arguments), context);
    return {out.str(), err.str(), status};
}

TEST(QuellmirCliKilled, CheckReportsItAndTheNextChangeTakesItBack)
{
    const test_support::ScratchFolder folder;
    const Folder before{{"alpha.mpr", kAlpha}, {"beta.mpr", kBeta}, {"gamma.mpr", kGamma}};
    for (const auto& [name, bytes] : before)
        folder.Write(name, bytes);
    // Killed before its third rename, as a crash would.
    const auto end = test_support::RunInChild(
        [&](test_support::ChildSteps& steps) {
            std::ostringstream out;
            std::ostringstream err;
            cli::Context context{out, err, {}};
            context.beforeRename = [&](const std::string&, const std::string&) { steps.Step(); };
            RunCli(In(folder.path(), {"disable", "--all"}), context);
        },
        2);
    // A child that ended in another way might leave no journal, and the expectations below would
    // then say nothing about recovery.
    ASSERT_EQ(end, test_support::ChildEnd::Killed);
    const Folder halfDone = FolderContents(folder.path());
    ASSERT_EQ(halfDone.count(".quellmir-journal"), 1u);

    const Told check = RunIn(folder.path(), {"check"});
    EXPECT_EQ(check.out, "interrupted\t.quellmir-journal\ta change was killed midway; the next change takes it back\n");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(RunIn(folder.path(), {"disable", "--all", "--dry-run"}).status, 0);
    EXPECT_EQ(FolderContents(folder.path()), halfDone) << "only a change takes it back";

    const Told enable = RunIn(folder.path(), {"enable", "--all"});
    EXPECT_EQ(enable.err, "quellmir-cli: A change of this folder was killed midway (on \"" +
                              [] {
                                  // Zeroed and filled up to the last byte but one, so a name cut
                                  // short still ends in a null, which gethostname does not
                                  // promise.
                                  char host[256] = {};
                                  ::gethostname(host, sizeof host - 1);
                                  return std::string(host);
                              }() +
                              "\"); it was taken back: 2 renames undone.\n");
    EXPECT_EQ(enable.out, "");
    EXPECT_EQ(enable.status, 0);
    // The listing includes hidden files, as the journal count above shows, so equality also proves
    // that the journal is gone.
    EXPECT_EQ(FolderContents(folder.path()), before);
    EXPECT_EQ(RunIn(folder.path(), {"check"}).out, "");
}

}  // namespace

}  // namespace cli_testing
