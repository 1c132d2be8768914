// SPDX-License-Identifier: MIT
// The message a core call fails with, or "no error", for comparing in tests.
#pragma once

#include <string>

#include "maps/maps.h"

namespace maps::testing {

std::string ErrorOf(const auto& call)
{
    try {
        call();
    } catch (const MapError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace maps::testing
