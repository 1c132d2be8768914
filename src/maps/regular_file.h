// A read-only descriptor of a regular file, closed when it goes out of scope.
// Internal to the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace maps {

class RegularFile {
public:
    // Opens without blocking. Anything but a regular file is refused before
    // a second read and before an end or a failure is reported, so a FIFO or
    // a device named like a map can neither hang nor feed us forever.
    // Throws MapError naming the file and the reason.
    explicit RegularFile(const std::string& fileName);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Up to `size` bytes; 0 at the end of the file. Throws MapError on failure.
    std::size_t Read(char* buffer, std::size_t size);

    // The length the file had when first asked; refuses a file that is not
    // regular, as Read does.
    std::uintmax_t Size()
    {
        CheckRegular();
        return size_;
    }

    const std::string& FileName() const { return fileName_; }

private:
    void CheckRegular();

    std::string fileName_;
    int fd_ = -1;
    bool readBefore_ = false;
    bool checked_ = false;
    std::uintmax_t size_ = 0;
};

// "Cannot read map "x.mpr": <reason>." for every failure of reading a map.
[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason);

}  // namespace maps
