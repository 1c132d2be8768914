// SPDX-License-Identifier: MIT
#include "cli/standard_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "cli/system.h"
#include "import/import.h"
#include "maps/maps.h"
#include "maps/system.h"
#include "maps/temporary_files.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#endif

namespace cli {

namespace {

// Enough of a pack's start to tell its format: tar's mark ends at byte 262.
constexpr std::size_t kHeadBytes = 512;

// Some of what the stream gives: 0 at its end, -1 (errno set) on an error.
long ReadSome(std::FILE* in, char* buffer, std::size_t size)
{
#ifdef _WIN32
    const std::size_t got = std::fread(buffer, 1, size, in);
    return got == 0 && std::ferror(in) ? -1 : static_cast<long>(got);
#else
    for (;;) {
        const ssize_t got = ::read(::fileno(in), buffer, size);
        if (got >= 0 || errno != EINTR)
            return static_cast<long>(got);
    }
#endif
}

// The stream's first bytes, up to kHeadBytes.
std::string ReadHead(std::FILE* in)
{
    std::string head(kHeadBytes, '\0');
    std::size_t have = 0;
    while (have < head.size()) {
        const long got = ReadSome(in, head.data() + have, head.size() - have);
        if (got < 0)
            throw NothingDone(std::string("Cannot import \"-\": standard input cannot be read: ") +
                              maps::ErrorText(errno) + ".");
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    head.resize(have);
    return head;
}

#ifndef _WIN32
// Whether the pack formats the import reads need to seek in a pack that
// starts so: zip (and a self-extracting program, zip or rar), 7z and rar
// keep their index apart from the entries. Tar and its compressed kin read
// straight through, and so does anything the import will refuse at once.
bool NeedsToSeek(std::string_view head)
{
    return head.starts_with("PK") || head.starts_with("MZ") || head.starts_with("7z\xBC\xAF\x27\x1C") ||
           head.starts_with("Rar!\x1A\x07");
}
#endif

[[noreturn]] void Fail(const std::string& what)
{
    throw NothingDone("Cannot import \"-\": " + what + ": " + maps::ErrorText(errno) + ".");
}

}  // namespace

StandardInputSource::StandardInputSource(Context& context)
{
    if (context.inIsTerminal)
        throw NothingDone("Cannot import \"-\": standard input is a terminal; send a pack into it, as in "
                          "\"quellmir-cli import - < pack.zip\".");
    name_ = ReopenableNameOf(context.in);
    if (!name_.empty())
        return;
    std::string head = ReadHead(context.in);
#ifndef _WIN32
    if (!NeedsToSeek(head)) {
        Feed(context.in, std::move(head));
        return;
    }
#endif
    Copy(context.in, head);
}

StandardInputSource::~StandardInputSource()
{
#ifndef _WIN32
    if (feeder_.joinable()) {
        // A feed still writing fails on the closed pipe; one waiting for
        // standard input sees the stop within its next wait.
        stop_ = true;
        ::close(readEnd_);
        feeder_.join();
    }
#endif
    if (copy_) {
        std::error_code ignored;
        std::filesystem::remove(maps::PathOf(name_), ignored);
    }
}

std::string StandardInputSource::Shown(std::string text) const
{
    std::string shown;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(name_, from)) != std::string::npos; from = at + name_.size()) {
        shown.append(text, from, at - from);
        shown += '-';
    }
    shown.append(text, from, std::string::npos);
    return shown;
}

void StandardInputSource::ThrowReadError() const
{
    if (const int error = readError_)
        throw NothingDone(std::string("Cannot import \"-\": standard input cannot be read: ") + maps::ErrorText(error) +
                          ".");
}

void StandardInputSource::Copy(std::FILE* in, const std::string& head)
{
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    std::error_code ignored;
    copies_.emplace(maps::NameOf(std::filesystem::temp_directory_path(ignored)));
    File out(nullptr, std::fclose);
    for (int attempt = 0; !out && attempt < maps::kTemporaryNameAttempts; ++attempt) {
        name_ = copies_->NextPath();
        out.reset(CreateNewFile(name_));
        if (!out && errno != EEXIST)
            break;
    }
    if (!out)
        Fail("no temporary file for standard input could be made in \"" + name_ + "\"");
    copy_ = true;
    SetMode(out.get(), 0600);
    const auto write = [&](const char* data, std::size_t size) {
        if (size > 0 && std::fwrite(data, 1, size, out.get()) != size)
            Fail("its copy \"" + name_ + "\" cannot be written");
    };
    write(head.data(), head.size());
    std::uintmax_t total = head.size();
    std::unique_ptr<char[]> buffer(new char[64 * 1024]);
    for (;;) {
        const long got = ReadSome(in, buffer.get(), 64 * 1024);
        if (got < 0)
            Fail("standard input cannot be read");
        if (got == 0)
            break;
        total += static_cast<std::uintmax_t>(got);
        if (total > importing::kMaxImportBytes)
            throw NothingDone("Cannot import \"-\": standard input holds more than " +
                              std::to_string(importing::kMaxImportBytes >> 30) + " GiB, far more than any map pack.");
        write(buffer.get(), static_cast<std::size_t>(got));
    }
    if (std::fflush(out.get()) != 0)
        Fail("its copy \"" + name_ + "\" cannot be written");
}

#ifdef _WIN32

void StandardInputSource::Feed(std::FILE*, std::string) {}

#else

void StandardInputSource::Feed(std::FILE* in, std::string head)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        Fail("no pipe could be made for it");
    readEnd_ = ends[0];
    name_ = "/dev/fd/" + std::to_string(readEnd_);
    const int writeEnd = ends[1];
    const int from = ::fileno(in);
    feeder_ = std::thread([this, writeEnd, from, head = std::move(head)] {
        // A write to the pipe once the import is done with it fails with
        // EPIPE; the signal it raises stays with this thread and ends with it.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const auto writeAll = [writeEnd](const char* data, std::size_t size) {
            while (size > 0) {
                const ssize_t put = ::write(writeEnd, data, size);
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0)
                    return false;
                data += put;
                size -= static_cast<std::size_t>(put);
            }
            return true;
        };
        std::unique_ptr<char[]> buffer(new char[64 * 1024]);
        bool open = writeAll(head.data(), head.size());
        while (open && !stop_) {
            pollfd ready{from, POLLIN, 0};
            const int polled = ::poll(&ready, 1, 100);
            if (polled < 0 && errno != EINTR) {
                readError_ = errno;
                break;
            }
            if (polled <= 0)
                continue;
            const ssize_t got = ::read(from, buffer.get(), 64 * 1024);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got < 0)
                readError_ = errno;
            if (got <= 0)
                break;
            open = writeAll(buffer.get(), static_cast<std::size_t>(got));
        }
        ::close(writeEnd);
    });
}

#endif

}  // namespace cli
