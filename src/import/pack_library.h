// SPDX-License-Identifier: MIT
// The calls of libarchive the pack reader makes, reached one of two ways:
// loaded on the first pack (pack_library_loaded.cpp) or linked in
// (pack_library_linked.cpp). Internal to the import library.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <optional>
#include <string>

namespace importing {

// The calls used, each a member of the same name.
#define QUELLMIR_ARCHIVE_CALLS(CALL)                                                                          \
    CALL(archive_read_new) CALL(archive_read_free) CALL(archive_read_support_format_zip)                      \
    CALL(archive_read_support_format_7zip) CALL(archive_read_support_format_rar)                              \
    CALL(archive_read_support_format_rar5) CALL(archive_read_support_format_tar)                              \
    CALL(archive_read_support_filter_gzip) CALL(archive_read_support_filter_bzip2)                            \
    CALL(archive_read_support_filter_xz) CALL(archive_read_support_filter_zstd) CALL(archive_read_open_fd)       \
    CALL(archive_error_string) CALL(archive_read_next_header) CALL(archive_read_data) CALL(archive_entry_hardlink) \
    CALL(archive_entry_filetype) CALL(archive_entry_is_encrypted) CALL(archive_entry_pathname_utf8)            \
    CALL(archive_entry_pathname) CALL(archive_entry_pathname_w) CALL(archive_entry_size_is_set)                \
    CALL(archive_entry_size) CALL(archive_read_has_encrypted_entries)

struct ArchiveCalls {
#define QUELLMIR_ARCHIVE_MEMBER(name) decltype(&::name) name = nullptr;
    QUELLMIR_ARCHIVE_CALLS(QUELLMIR_ARCHIVE_MEMBER)
#undef QUELLMIR_ARCHIVE_MEMBER
};

struct LoadedLibrary {
    std::optional<ArchiveCalls> calls;
    std::string error;  // why it could not be loaded
};

// Found once for the process and never let go.
const LoadedLibrary& Library();

}  // namespace importing
