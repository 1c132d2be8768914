// SPDX-License-Identifier: MIT
// Names are UTF-8 in the core everywhere; a narrow path is the ANSI code page
// on Windows. (On Linux both keep the bytes as they are.)
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path Utf8Path(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8String(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace test_support
