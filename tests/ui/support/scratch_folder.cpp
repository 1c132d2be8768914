// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <QtGlobal>
#include <exception>

#include "shared/file_names.h"

ScratchFolder::ScratchFolder()
{
    try {
        folder_.emplace();
        current_.emplace(folder_->path());
        path_ = folder_->path().string();
    } catch (const std::exception& error) {
        qWarning("no scratch folder: %s", error.what());
    }
}

QString ScratchFolder::QPath() const
{
    return DisplayFileName(path_);
}
