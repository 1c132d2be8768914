// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "maps/maps.h"

// The row of a map in a fresh listing of its folder: under its name, else
// under its other status's name (another program enabled or disabled it);
// -1 when it is gone.
int RowOfMap(const std::vector<maps::MapEntry>& entries, const std::string& fileName);
