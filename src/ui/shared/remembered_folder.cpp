// SPDX-License-Identifier: MIT
#include "shared/remembered_folder.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>

#include "maps/maps.h"
#include "shared/file_names.h"

namespace {

// Carries one folder from run to run in a single settings entry, and picks the folder a run starts
// in from up to three candidates.
const char* const kLastFolderKey = "lastFolder";

// A file of the user's configuration; on Windows an ini file under AppData
// too, rather than the registry, which the program otherwise never touches.
QSettings Settings()
{
#ifdef Q_OS_WIN
    constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
    constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
    return QSettings(kFormat, QSettings::UserScope, "Quellmir", "Quellmir");
}

}  // namespace

std::string RememberedFolder::LastFolder()
{
    // Names are kept as bytes: a folder name need not be valid UTF-8.
    return Settings().value(kLastFolderKey).toByteArray().toStdString();
}

std::string RememberedFolder::HomeFolder()
{
    return FileNameBytes(QDir::homePath());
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
