// SPDX-License-Identifier: MIT
#pragma once

// Layouts are given in twips; at the reference 96 dots per inch a pixel is
// 15 twips. Qt's device-independent pixels take care of high-DPI screens.
constexpr int Twips(int twips)
{
    return twips / 15;
}
