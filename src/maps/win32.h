// SPDX-License-Identifier: MIT
// Shared by the Win32 side of the platform layer. Internal to the core.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <string>

namespace maps::win32 {

// The UTF-16 name Windows takes; empty for bytes no Windows name gives.
std::optional<std::wstring> WideName(const std::string& name);

std::string Utf8Name(const std::wstring& name);

// An errno value where one means the same, else the Win32 code negated.
int ErrnoFrom(DWORD error);

// Whether the system takes the name for a device ("NUL.mpr", "COM1.mps",
// anything under \\.\), which must not be opened: opening a serial port or
// a pipe acts on it.
bool NamesDevice(const std::wstring& name);

// Closes the handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace maps::win32
