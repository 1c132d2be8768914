// SPDX-License-Identifier: MIT
// The few calls the standard library lacks or gets wrong for us on one of
// our systems, behind one small function each, with a POSIX and a Win32
// side; those of files, which set files are written with, are the set
// files' own, and those the import shares are the core's (maps/system.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include "set_files/file_system.h"

namespace cli {

using set_files::CloseStream;
using set_files::CreateNewFile;
using set_files::FindSaveTarget;
using set_files::IsTerminal;
using set_files::OpenFile;
using set_files::RenameReplacing;
using set_files::SaveTarget;
using set_files::SetMode;
using set_files::SyncToDisk;
using set_files::WriteAndClose;

// Lets a write to a closed pipe fail with EPIPE instead of ending the
// process, for a command that must finish its renames.
void IgnoreBrokenPipe();

// Lets the heaps grow in steps of a few MiB: a reader's heap otherwise grows
// a page or two at a time, the main one 128 KiB, and each step changes the
// process's mappings, which holds up the page faults of every reader on the
// other cores.
void GrowMemoryInLargeSteps();

// Back to the C library's own steps (128 KiB): where a run holds many small
// blocks a long time, a folder of hundreds of thousands of maps, the large
// steps' padding stays resident in every reader's heap.
void GrowMemoryInSmallSteps();

// The size the file system gives the current directory itself, which grows
// with its entries: 20 to 40 bytes an entry of a short name on ext4, XFS,
// btrfs and tmpfs. 0 where it cannot be taken, and on Windows.
std::uintmax_t CurrentFolderBytes();

// Whether standard output is a terminal.
bool StandardOutputIsTerminal();
// Whether standard input is a terminal.
bool StandardInputIsTerminal();

// A name that opens the stream's file anew from its start, where that reads
// what the stream would: a regular file read from its first byte
// ("/dev/fd/N"). Empty for anything else (a pipe, a terminal), and on
// Windows.
std::string ReopenableNameOf(std::FILE* stream);

}  // namespace cli
