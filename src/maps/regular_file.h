// A read-only descriptor of a regular file, closed when it goes out of scope.
// Internal to the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace maps {

class RegularFile {
public:
    // Opens without blocking and refuses anything but a regular file, so a
    // FIFO or a device named like a map can neither hang nor feed us forever.
    // Throws MapError naming the file and the reason.
    explicit RegularFile(const std::string& fileName);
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
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    std::uintmax_t size_ = 0;
};

// "Cannot read map "x.mpr": <reason>." for every failure of reading a map.
[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason);

}  // namespace maps
