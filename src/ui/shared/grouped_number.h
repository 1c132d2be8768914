// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>

// Digits grouped by threes with a comma, whatever the user's locale, as the
// file size shows them: "20,000".
QString GroupedNumber(std::uintmax_t number);
