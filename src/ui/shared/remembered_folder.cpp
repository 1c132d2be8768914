// SPDX-License-Identifier: MIT
#include "shared/remembered_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "maps/maps.h"

namespace {

const char* const kLastFolderKey = "lastFolder";

QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quellmir", "Quellmir");
}

}  // namespace

std::string RememberedFolder::LastFolder()
{
    // Names are kept as bytes: a folder name need not be valid UTF-8.
    return Settings().value(kLastFolderKey).toByteArray().toStdString();
}

std::string RememberedFolder::HomeFolder()
{
    return QFile::encodeName(QDir::homePath()).toStdString();
}

void RememberedFolder::KeepCurrentFolder()
{
    const std::string here = maps::CurrentFolderPath();
    if (here == ".")  // gone
        return;
    QSettings settings = Settings();
    settings.setValue(kLastFolderKey, QByteArray::fromStdString(here));
    settings.sync();
}
