// SPDX-License-Identifier: MIT
#include "maps/win32_dir.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

namespace maps::win32 {

namespace {

bool IsAbsolute(std::wstring_view name)
{
    // A drive letter is enough, so "C:x" counts as absolute too and is never put after a folder's
    // path.
    return (!name.empty() && (name[0] == L'\\' || name[0] == L'/')) || (name.size() >= 2 && name[1] == L':');
}

}  // namespace

std::wstring FolderPathOf(HANDLE folder, int& error)
{
    std::vector<wchar_t> path(MAX_PATH + 1);
    DWORD length = 0;
    for (;;) {
        // The result excludes the terminator when the path fits, but counts it when the buffer is
        // too small. So only a length below the buffer's size means success; anything else grows
        // the buffer and asks again, as the path may change between calls.
        length = ::GetFinalPathNameByHandleW(folder, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            error = ErrnoFrom(::GetLastError());
            return {};
        }
        if (length < path.size())
            break;
        path.resize(length + 1);
    }
    return Win32PathFromFinal(std::wstring_view(path.data(), length));
}

std::wstring Win32PathFromFinal(std::wstring_view text)
{
    constexpr std::wstring_view kLongUnc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view kLong = L"\\\\?\\";
    if (text.starts_with(kLongUnc))
        return L"\\\\" + std::wstring(text.substr(kLongUnc.size()));
    // For "\\?\C:\maps" the character at index 5 is the colon, and "C:\maps" is left. In
    // "\\?\Volume{...}" index 5 is "o", so the prefix stays, without which that path would mean
    // nothing.
    if (text.starts_with(kLong) && text.size() >= kLong.size() + 2 && text[kLong.size() + 1] == L':')
        text.remove_prefix(kLong.size());
    return std::wstring(text);
}

std::wstring FolderPrefix(std::wstring path)
{
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    return path;
}

WidePath WideNameIn(platform::Dir dir, const std::string& name)
{
    std::optional<std::wstring> wide = WideName(name);
    if (!wide)
        return {{}, EILSEQ};
    if (dir == platform::kCurrentDir || IsAbsolute(*wide))
        return {std::move(*wide), 0};
    // FolderPathOf writes this only when it fails, so it must start at 0.
    int error = 0;
    std::wstring folder = FolderPathOf(static_cast<HANDLE>(dir), error);
    if (error != 0)
        return {{}, error};
    if (wide->empty() || *wide == L".")
        return {std::move(folder), 0};
    return {FolderPrefix(std::move(folder)) + *wide, 0};
}

}  // namespace maps::win32
