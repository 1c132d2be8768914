// SPDX-License-Identifier: MIT
#include "shared/remembered_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstring>

#include "maps/maps.h"

namespace {

// Carries one folder from run to run in a single settings entry, and picks the folder a run starts
// in from up to three candidates.
const char* const kLastFolderKey = "lastFolder";

QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quellmir", "Quellmir");
}

bool Enter(const std::string& folder)
{
    return !folder.empty() && maps::EnterFolder(folder);
}

}  // namespace

std::optional<RememberedFolder> RememberedFolder::FromArguments(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], kOption) != 0)
        return std::nullopt;
    RememberedFolder remembered;
    if (argc > 2)
        remembered.openedOn_ = argv[2];
    return remembered;
}

void RememberedFolder::EnterStartFolder() const
{
    // Names are kept as bytes: a folder name need not be valid UTF-8.
    const QByteArray last = Settings().value(kLastFolderKey).toByteArray();
    // The first folder that can be entered ends the search, so the remembered one is tried only
    // when openedOn_ is empty or cannot be entered.
    if (Enter(openedOn_) || Enter(last.toStdString()))
        return;
    Enter(QFile::encodeName(QDir::homePath()).toStdString());
}

void RememberedFolder::KeepCurrentFolder()
{
    const std::string here = maps::CurrentFolderPath();
    // A lone dot names no particular place, so the entry from an earlier run stays.
    if (here == ".")  // gone
        return;
    QSettings settings = Settings();
    settings.setValue(kLastFolderKey, QByteArray::fromStdString(here));
    settings.sync();
}
