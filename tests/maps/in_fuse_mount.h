// SPDX-License-Identifier: MIT
// A test that runs in a FUSE mount of its parameter's kind made the current
// directory, skipped with the reason where it cannot be mounted.
#pragma once

#include "fuse_mount.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace maps::testing {

class InFuseMount : public ::testing::TestWithParam<FuseKind> {
protected:
    void SetUp() override
    {
        if (!mount_.SkipReason().empty())
            GTEST_SKIP() << mount_.SkipReason();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(mount_.path());
    }
    void TearDown() override
    {
        if (!previous_.empty())
            std::filesystem::current_path(previous_);
    }

    void Put(const Files& files) const
    {
        for (const auto& [name, content] : files)
            std::ofstream(mount_.path() / name, std::ios::binary) << content;
    }
    Files Contents() const { return FolderContents(mount_.path()); }

    FuseMount mount_{GetParam()};
    std::filesystem::path previous_;
};

}  // namespace maps::testing
