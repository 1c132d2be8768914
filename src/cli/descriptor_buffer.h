// SPDX-License-Identifier: MIT
// Standard output as the program writes it: a stream buffer over a file
// descriptor that keeps why a write failed, so that a full disk or a closed
// pipe is reported with its reason instead of passing for success.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace cli {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first write that failed, 0 while none has. Every
    // write after it fails too.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool Drain();
    bool WriteAll(const char* data, std::size_t count);

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_;  // left unset: a long text never touches it
};

// The errno behind a failed stream when it writes through a
// DescriptorBuffer, 0 for any other stream.
int WriteErrorOf(const std::ostream& stream);

}  // namespace cli
