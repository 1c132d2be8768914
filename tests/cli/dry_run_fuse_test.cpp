// SPDX-License-Identifier: MIT
// Dry runs on real FUSE file systems, where two spellings of one file can
// report two inode numbers and the file system may ignore case: the dry run
// must say exactly what the real run that follows it does.
#include "cli_case.h"
#include "support/fuse_mount.h"

namespace {

using namespace cli_testing;
using test_support::FuseKind;
using test_support::FuseMount;

class DryRunOnFuse : public ::testing::TestWithParam<FuseKind> {};

TEST_P(DryRunOnFuse, SaysWhatTheRealRunDoes)
{
    const std::vector<std::vector<std::string>> runs = {
        {"enable", "--all"},
        {"disable", "--all"},
        {"enable", "--status", "disabled"},
    };
    for (const std::vector<std::string>& run : runs) {
        SCOPED_TRACE(run.front() + " " + run.back());
        const FuseMount mount(GetParam());
        if (!mount.SkipReason().empty())
            GTEST_SKIP() << mount.SkipReason();
        for (const auto& [name, bytes] : With(kThree, {{"delta.MPS", kDelta}}))
            std::ofstream(mount.path() / name, std::ios::binary) << bytes;
        // The dry run first, then the real run in the same folder.
        const std::string dry = Told(mount.path(), run, true);
        EXPECT_EQ(dry, Told(mount.path(), run, false));
    }
}

INSTANTIATE_TEST_SUITE_P(, DryRunOnFuse, ::testing::Values(FuseKind::Bindfs, FuseKind::Fat, FuseKind::Exfat),
                         [](const auto& info) { return std::string(test_support::FuseKindName(info.param)); });

}  // namespace
