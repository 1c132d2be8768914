// SPDX-License-Identifier: MIT
#include "set_files/set_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "maps/system.h"
#include "maps/temporary_files.h"
#include "set_files/file_system.h"

namespace set_files {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Being noreturn, this lets ReadSetFile end in a catch block that returns no value.
[[noreturn]] void Fail(const std::string& what, const std::string& fileName, const std::string& reason)
{
    throw SetFileError("Cannot " + what + " the set \"" + fileName + "\": " + reason + ".");
}

// At most limit + 1 bytes, so that a longer source shows as one.
std::string ReadAtMost(std::FILE* file, std::size_t limit, const std::string& fileName)
{
    std::string text;
    char buffer[65536];
    while (text.size() <= limit) {
        // The last read may go one byte past the limit: with a limit of 100000 the reads want
        // 65536 and then 34465 bytes, 100001 together, which ends the loop. By that extra byte the
        // caller tells too long from just full.
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - text.size());
        const std::size_t got = std::fread(buffer, 1, wanted, file);
        text.append(buffer, got);
        if (got < wanted)
            break;
    }
    if (std::ferror(file))
        Fail("read", fileName, maps::ErrorText(errno));
    return text;
}

std::string ReadSetText(const std::string& fileName)
{
    std::string text;
    if (fileName == "-") {
        text = ReadAtMost(stdin, maps::kMaxSetFileBytes, fileName);
    } else {
        std::error_code error;
        // Checked first because fopen on Linux opens a folder for reading and only the read then
        // fails. If the check itself fails, it counts as no folder and opening the file gives the
        // reason.
        if (std::filesystem::is_directory(maps::PathOf(fileName), error))
            Fail("read", fileName, "it is a folder");
        const File file(OpenFile(fileName, "rb"), std::fclose);
        if (!file)
            Fail("read", fileName, maps::ErrorText(errno));
        text = ReadAtMost(file.get(), maps::kMaxSetFileBytes, fileName);
    }
    if (text.size() > maps::kMaxSetFileBytes)
        Fail("read", fileName, "it holds more than 64 MiB, far more than any set of maps");
    return text;
}

// A new file beside `path`, renamed over it once it is on the disk.
void ReplaceAtomically(const std::string& fileName, const SaveTarget& target, const std::string& text)
{
    // The folder of the file finally written, not of the given name: a rename replaces a file in
    // one step only within one file system.
    maps::TemporaryFiles run(maps::NameOf(maps::PathOf(target.path).parent_path()));
    for (int attempt = 0; attempt < maps::kTemporaryNameAttempts; ++attempt) {
        const std::string temporary = run.NextPath();
        File file(CreateNewFile(temporary), std::fclose);
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            Fail("write", fileName, maps::ErrorText(errno));
        // The order matters: the mode is set before any text is in the file, and fflush empties
        // the C library's buffer before SyncToDisk. The first failure skips the rest, so errno is
        // still its own.
        const bool written = (target.kind != SaveTarget::Kind::Regular || SetMode(file.get(), target.mode)) &&
                             std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                             std::fflush(file.get()) == 0 && SyncToDisk(file.get());
        const int writeError = errno;
        // release() keeps the unique_ptr from closing the file a second time. The close can report
        // a late write error, and can change errno, hence the copy above.
        const bool closed = std::fclose(file.release()) == 0;
        if (!written || !closed) {
            const int error = written ? errno : writeError;
            std::error_code ignored;
            std::filesystem::remove(maps::PathOf(temporary), ignored);
            Fail("write", fileName, maps::ErrorText(error));
        }
        // Until this succeeds the old set is untouched.
        if (const int error = RenameReplacing(temporary, target.path); error != 0) {
            std::error_code ignored;
            std::filesystem::remove(maps::PathOf(temporary), ignored);
            Fail("write", fileName, maps::ErrorText(error));
        }
        return;
    }
    Fail("write", fileName, "no name beside it is free for the new set");
}

}  // namespace

maps::SetFile ReadSetFile(const std::string& fileName)
{
    const std::string text = ReadSetText(fileName);
    try {
        // Qualified because the ReadSetText above takes a file name, not a set's text.
        return maps::ReadSetText(text);
    } catch (const maps::MapError& error) {
        Fail("read", fileName, error.reason() + " (\"" + maps::QuotedStart(error.file()) + "\")");
    }
}

void WriteSetFile(const std::string& fileName, const std::string& text, const TerminalText& shownOnTerminal)
{
    const std::string mapsName = "a name ending in \".mpr\" or \".mps\" is a map's, and no map is ever overwritten";
    // Tested before FindSaveTarget, which may open a FIFO and wait for its reader.
    if (maps::IsMapFileName(fileName))
        Fail("write", fileName, mapsName);
    SaveTarget target = FindSaveTarget(fileName);
    if (!target.refusal.empty())
        Fail("write", fileName, target.refusal);
    // Links can lead from any name to a map. No destructor closes the target's descriptor, so it
    // is closed before Fail throws.
    if (maps::IsMapFileName(target.path)) {
        CloseStream(target);
        Fail("write", fileName, "it leads to \"" + target.path + "\": " + mapsName);
    }
    if (target.kind == SaveTarget::Kind::Stream) {
        const int error =
            WriteAndClose(target, IsTerminal(target) && shownOnTerminal ? shownOnTerminal(text) : text);
        if (error != 0)
            Fail("write", fileName, maps::ErrorText(error));
        return;
    }
    ReplaceAtomically(fileName, target, text);
}

}  // namespace set_files
