// SPDX-License-Identifier: MIT
// What an import asks of the operating system beyond the core, one small
// function each, with a POSIX and a Win32 side; what it shares with the
// programs is the core's (maps/system.h). Errors are errno values.
// Internal to the import library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace importing::system {

// Reads a regular file whole, never more than maxBytes + 1 bytes; a FIFO or
// device never blocks the reading, and with followLinks false a link at the
// name is refused (ELOOP). EISDIR/EINVAL-free: a file that is no regular
// file gives ENODEV. 0 or the error.
int ReadRegularFile(const std::string& name, bool followLinks, std::uintmax_t maxBytes, std::string& text);

// Opens a regular file to read, never blocking on a FIFO or device: the
// descriptor (on Windows the C library's), or minus the error (ENODEV for
// anything but a regular file).
int OpenRegularFile(const std::string& name, bool followLinks);
// Opens a pipe the caller itself writes into (standard input handed on),
// to be read as it comes: the descriptor, or minus the error (ENODEV for
// anything but a pipe).
int OpenCallersPipe(const std::string& name);
void CloseFile(int descriptor);

// While it lives, libarchive reads the names of packs on this thread as
// UTF-8 where a pack does not say its code.
class Utf8NamesOnThisThread {
public:
    Utf8NamesOnThisThread();
    ~Utf8NamesOnThisThread();
    Utf8NamesOnThisThread(const Utf8NamesOnThisThread&) = delete;
    Utf8NamesOnThisThread& operator=(const Utf8NamesOnThisThread&) = delete;

private:
    void* utf8_ = nullptr;
    void* previous_ = nullptr;
};

// Creates the file (never an existing one: EEXIST) and writes the bytes;
// on any failure the file is removed again. 0 or the error.
int WriteNewFile(const std::string& name, std::string_view bytes);

// 0 or the error.
int RemoveFile(const std::string& name);

// The bytes an unprivileged program may still write there; empty when unknown.
std::optional<std::uintmax_t> FreeBytes(const std::string& folder);

}  // namespace importing::system
