// SPDX-License-Identifier: MIT
// Map files in the current directory, for the window tests.
#pragma once

#include <QMetaType>
#include <QStringList>
#include <string>

#include "support/files.h"
#include "support/map_text.h"

// Names and bytes as on disk in test tables.
Q_DECLARE_METATYPE(std::string)

using test_support::MapFields;
using test_support::MapText;
using test_support::OfSize;
using test_support::WriteFile;
using test_support::WriteMap;

// The map files in the current directory, sorted, as Qt reads their names.
QStringList FilesOnDisk();
