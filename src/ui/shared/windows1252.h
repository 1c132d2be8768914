// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

// Map files are 8-bit text in the Windows-1252 character set.
QString FromWindows1252(std::string_view bytes);
