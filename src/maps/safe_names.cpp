// SPDX-License-Identifier: MIT
#include <string>

#include "maps/maps.h"

namespace maps {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

unsigned char ByteAt(std::string_view text, std::size_t i)
{
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// A C1 control (U+0080 to U+009F), which steers a terminal as C0 does.
bool StartsC1Control(std::string_view name, std::size_t i)
{
    return ByteAt(name, i) == 0xC2 && ByteAt(name, i + 1) >= 0x80 && ByteAt(name, i + 1) <= 0x9F;
}

// The bidirectional embeddings, overrides (U+202A to U+202E) and isolates
// (U+2066 to U+2069), which show "x\u202Erpm.jpg" as "xgpj.mpr".
bool StartsBidiControl(std::string_view name, std::size_t i)
{
    if (ByteAt(name, i) != 0xE2)
        return false;
    const unsigned char second = ByteAt(name, i + 1), third = ByteAt(name, i + 2);
    return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 in any case and with any
// extension: Windows opens the device, FAT and NTFS drives refuse the name.
bool IsDeviceName(std::string_view name)
{
    std::string stem = FoldedFileName(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul")
        return true;
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string UnsafeFileNameReason(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return "no safe file name remains of it";
    if (name.size() > kMaxNameBytes)
        return "its name is longer than 255 bytes";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto code = static_cast<unsigned char>(name[i]);
        if (code < 0x20 || code == 0x7F || StartsC1Control(name, i))
            return "its name holds a control character";
        if (StartsBidiControl(name, i))
            return "its name holds a bidirectional control, which shows it in another order";
        if (std::string_view("\\:*?\"<>|").find(name[i]) != std::string_view::npos)
            return std::string("its name holds \"") + name[i] + "\", which FAT and NTFS drives refuse";
    }
    if (IsMapFileName(name) && name.size() == 4)
        return "its name is an extension alone";
    if (IsDeviceName(name))
        return "its name is that of a device, which Windows opens instead of a file";
    return {};
}

}  // namespace maps
