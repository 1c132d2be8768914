// SPDX-License-Identifier: MIT
#include "shared/windows1252.h"

#include "maps/maps.h"

// Decodes Windows-1252 bytes to a QString by way of UTF-8.
QString FromWindows1252(std::string_view bytes)
{
    return QString::fromStdString(maps::Windows1252ToUtf8(bytes));
}
