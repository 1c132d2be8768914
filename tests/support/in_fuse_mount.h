// SPDX-License-Identifier: MIT
// A test that runs in a FUSE mount of its parameter's kind made the current
// directory, skipped with the reason where it cannot be mounted.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "current_directory.h"
#include "files.h"
#include "fuse_mount.h"

namespace test_support {

class InFuseMount : public ::testing::TestWithParam<FuseKind> {
protected:
    void SetUp() override
    {
        if (!mount_.SkipReason().empty())
            GTEST_SKIP() << mount_.SkipReason();
        inMount_.emplace(mount_.path());
    }
    // Out of the mount before it is unmounted.
    void TearDown() override { inMount_.reset(); }

    void Put(const Files& files) const { test_support::Put(mount_.path(), files); }
    Files Contents() const { return FolderContents(mount_.path()); }

    FuseMount mount_{GetParam()};
    std::optional<CurrentDirectory> inMount_;
};

}  // namespace test_support
