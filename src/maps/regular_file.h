// A read-only descriptor of a regular file, closed when it goes out of scope.
// Internal to the core.
#pragma once

#include "maps/maps.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace maps {

// What one look at a folder tells every read of its entries: whether it lies
// on a kernel file system (/proc, /sys and their like), and its device, on
// which no entry needs that look again.
class FolderCheck {
public:
    // `folder` empty is the current directory.
    explicit FolderCheck(const std::string& folder);

    bool onKernelFileSystem() const { return onKernelFileSystem_; }
    // Whether a file on `device` is known not to lie on a kernel file system.
    bool Covers(dev_t device) const;

private:
    bool known_ = false;
    bool onKernelFileSystem_ = false;
    dev_t device_ = 0;
};

class RegularFile {
public:
    // Opening a FIFO lets its writer go on, and reading some kernel files
    // consumes them, so nothing is opened before it is known to be a regular
    // file off kernel file systems: a look at the name first, another at
    // the descriptor after opening (without blocking), in case the name was
    // replaced in between. Throws MapError naming the file and the reason.
    explicit RegularFile(const std::string& fileName);

    // The same for an entry of a folder's listing, whose type the directory
    // reading gave: a regular file needs no look before opening, anything
    // but a link or an unknown type is refused without one, and the folder's
    // check stands for its entries.
    RegularFile(const MapEntry& entry, const FolderCheck& folder);

    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Up to `size` bytes; 0 at the end of the file. Throws MapError on failure.
    std::size_t Read(char* buffer, std::size_t size);

    // The length the file had when it was opened.
    std::uintmax_t Size() const { return size_; }

    const std::string& FileName() const { return fileName_; }

private:
    void Open(const FolderCheck* folder, std::optional<dev_t> checkedDevice);

    std::string fileName_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

// "Cannot read map "x.mpr": <reason>." for every failure of reading a map.
[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason);

}  // namespace maps
