// SPDX-License-Identifier: MIT
// A read-only descriptor of a regular file, closed when it goes out of scope.
// Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace maps {

struct CacheProbe;

// What one look at a folder tells every read of its entries: whether it lies
// on a kernel file system (/proc, /sys and their like), and its device, on
// which no entry needs that look again. Windows has no such file systems.
// It holds a descriptor of the folder, through which its entries are opened
// by their bare names: the folder's path is resolved once, not once a map.
class FolderCheck {
public:
    // `folder` (empty: `dir` itself) is resolved against `dir`; the entries
    // read with this check are opened through the folder's own descriptor.
    FolderCheck(platform::Dir dir, const std::string& folder);
    ~FolderCheck();
    FolderCheck(const FolderCheck&) = delete;
    FolderCheck& operator=(const FolderCheck&) = delete;

    bool onKernelFileSystem() const { return onKernelFileSystem_; }
    // Whether a file on `device` is known not to lie on a kernel file system.
    bool Covers(dev_t device) const { return known_ && !onKernelFileSystem_ && device == device_; }

#ifndef _WIN32
    // The descriptor and name to open an entry of the folder by.
    int Descriptor() const;
    const char* NameOf(const std::string& fileName) const;
#endif

#ifdef _WIN32
    // The folder's path as its entries' names are put after it, resolved
    // once; `error` when it could not be.
    const std::wstring& Prefix() const { return prefix_; }
    int PrefixError() const { return prefixError_; }
#endif

private:
    platform::Dir dir_;
    bool known_ = false;
    bool onKernelFileSystem_ = false;
    dev_t device_ = 0;
#ifdef _WIN32
    std::wstring prefix_;
    int prefixError_ = 0;
#else
    int descriptor_ = -1;
#endif
};

class RegularFile {
public:
    // Opening a FIFO lets its writer go on, and reading some kernel files
    // consumes them, so nothing is opened before it is known to be a regular
    // file off kernel file systems: a look at the name first, another at
    // the descriptor after opening (without blocking), in case the name was
    // replaced in between. Throws MapError naming the file and the reason.
    // With a probe, the first read also tells it whether the file was in the
    // page cache.
    // The name is resolved against `dir`.
    explicit RegularFile(const std::string& fileName, CacheProbe* probe = nullptr)
        : RegularFile(platform::kCurrentDir, fileName, probe)
    {
    }
    RegularFile(platform::Dir dir, const std::string& fileName, CacheProbe* probe = nullptr);

    // The same for an entry of a folder's listing, whose type the directory
    // reading gave: a regular file needs no look before opening, anything
    // but a link or an unknown type is refused without one, and the folder's
    // check stands for its entries.
    RegularFile(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe = nullptr);

    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Up to `size` bytes; 0 at the end of the file. Throws MapError on failure.
    std::size_t Read(char* buffer, std::size_t size);

    // The length the file had when it was opened.
    std::uintmax_t Size() const { return size_; }

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
#ifdef _WIN32
    void Open(const std::wstring& wide);

    void* handle_ = nullptr;
#else
    void Open(platform::Dir dir, const FolderCheck* folder, std::optional<dev_t> checkedDevice);

    int fd_ = -1;
    CacheProbe* probe_;
#endif
    std::uintmax_t size_ = 0;
};

// "Cannot read map "x.mpr": <reason>." for every failure of reading a map.
[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason);

}  // namespace maps
