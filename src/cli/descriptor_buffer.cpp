// SPDX-License-Identifier: MIT
#include "cli/descriptor_buffer.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace cli {

// Buffers a stream's text for a file descriptor. Drain passes the gathered text to WriteAll when
// the buffer is full, on a flush and at destruction. The first failure stays in error_ and stops
// all later writing; WriteErrorOf lets the caller ask for it, which needs a flush beforehand.
DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer()
{
    Drain();
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    // Called with no character, this is only a request to make room, and success must be told by a
    // value other than eof.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize count)
{
    if (error_ != 0)
        return 0;
    const auto room = static_cast<std::streamsize>(epptr() - pptr());
    if (count <= room) {
        std::memcpy(pptr(), data, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // A long text goes out at once rather than through the buffer.
    if (!Drain() || !WriteAll(data, static_cast<std::size_t>(count)))
        return 0;
    return count;
}

int DescriptorBuffer::sync()
{
    return Drain() ? 0 : -1;
}

bool DescriptorBuffer::Drain()
{
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    // The pointers are reset before the write, so text that fails to go out is dropped and not
    // tried again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteAll(buffer_.data(), pending);
}

bool DescriptorBuffer::WriteAll(const char* data, std::size_t count)
{
    while (error_ == 0 && count > 0) {
#ifdef _WIN32
        const int chunk = count > (1u << 30) ? (1 << 30) : static_cast<int>(count);
        const int written = ::_write(descriptor_, data, static_cast<unsigned>(chunk));
#else
        const ssize_t written = ::write(descriptor_, data, count);
#endif
        // A signal interrupted the call before anything was written, so it is simply repeated.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno and would loop forever, so it counts as EIO.
            error_ = written < 0 ? errno : EIO;
            break;
        }
        // A write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

int WriteErrorOf(const std::ostream& stream)
{
    const auto* buffer = dynamic_cast<const DescriptorBuffer*>(stream.rdbuf());
    return buffer ? buffer->error() : 0;
}

}  // namespace cli
