// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <QtGlobal>
#include <exception>

#include "shared/file_names.h"
#include "support/utf8_path.h"

ScratchFolder::ScratchFolder()
{
    try {
        folder_.emplace();
        current_.emplace(folder_->path());
        // In the system's own spelling, as the core gives the current folder.
        path_ = test_support::Utf8String(std::filesystem::path(folder_->path()).make_preferred());
    } catch (const std::exception& error) {
        qWarning("no scratch folder: %s", error.what());
    }
}

QString ScratchFolder::QPath() const
{
    return DisplayFileName(path_);
}
