// SPDX-License-Identifier: MIT
#include "map_files.h"

#include <QDir>

QStringList FilesOnDisk()
{
    return QDir::current().entryList({"*.mpr", "*.mps"}, QDir::Files, QDir::Name);
}
