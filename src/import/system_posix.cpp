// SPDX-License-Identifier: MIT
#include "import/system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace importing::system {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int Release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now, for close's own error (NFS reports a failed write there).
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

}  // namespace

namespace {

// The descriptor of `name` opened with `flags`, once it is of the file type
// `type` (S_IFREG, S_IFIFO); -ENODEV for another type.
int OpenOfType(const std::string& name, int flags, mode_t type)
{
    Descriptor file(::open(name.c_str(), flags));
    if (file.get() < 0)
        return -errno;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return -errno;
    if ((info.st_mode & S_IFMT) != type)
        return -ENODEV;
    return file.Release();
}

}  // namespace

int OpenRegularFile(const std::string& name, bool followLinks)
{
    return OpenOfType(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW), S_IFREG);
}

int OpenCallersPipe(const std::string& name)
{
    // Its writer is the caller's own and already there: the open cannot wait.
    return OpenOfType(name, O_RDONLY | O_CLOEXEC | O_NOCTTY, S_IFIFO);
}

void CloseFile(int descriptor)
{
    ::close(descriptor);
}

// libarchive converts names between the pack's code and the locale's, and
// nothing sets the locale (the C one knows no character beyond ASCII): the
// pack is read under a UTF-8 one, for this thread alone.
Utf8NamesOnThisThread::Utf8NamesOnThisThread()
{
    locale_t utf8 = locale_t{};
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if ((utf8 = ::newlocale(LC_CTYPE_MASK, name, locale_t{})))
            break;
    if (!utf8)
        return;
    utf8_ = utf8;
    previous_ = ::uselocale(utf8);
}

Utf8NamesOnThisThread::~Utf8NamesOnThisThread()
{
    if (!utf8_)
        return;
    ::uselocale(static_cast<locale_t>(previous_));
    ::freelocale(static_cast<locale_t>(utf8_));
}

int ReadRegularFile(const std::string& name, bool followLinks, std::uintmax_t maxBytes, std::string& text)
{
    Descriptor file(OpenRegularFile(name, followLinks));
    if (file.get() < 0)
        return -file.get();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return errno;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return EFBIG;
    text.assign(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        // The file may grow while it is read: one byte past the cap tells.
        if (filled == text.size()) {
            if (text.size() > maxBytes)
                return EFBIG;
            text.resize(text.size() + 65536 > maxBytes + 1 ? maxBytes + 1 : text.size() + 65536);
        }
        const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return EFBIG;
    text.resize(filled);
    return 0;
}

int WriteNewFile(const std::string& name, std::string_view bytes)
{
    Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return errno;
    int error = 0;
    while (!bytes.empty() && error == 0) {
        // A write may take fewer bytes than offered; the loop drops those taken and offers the
        // rest.
        const ssize_t put = ::write(file.get(), bytes.data(), bytes.size());
        if (put < 0) {
            if (errno != EINTR)
                error = errno;
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
    }
    const int closed = file.Close();
    if (error == 0)
        error = closed;
    // O_EXCL made sure that this call created the file, so no earlier file is lost here.
    if (error != 0)
        ::unlink(name.c_str());
    return error;
}

int RemoveFile(const std::string& name)
{
    return ::unlink(name.c_str()) == 0 ? 0 : errno;
}

std::optional<std::uintmax_t> FreeBytes(const std::string& folder)
{
    struct statvfs info {};
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &info) != 0)
        return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes and leaves out those reserved for root.
    return static_cast<std::uintmax_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace importing::system
