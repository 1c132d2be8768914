// SPDX-License-Identifier: MIT
// The calls on files a set file is read and written with, which the
// standard library lacks or gets wrong for us on one of our systems, behind
// one small function each. Names are UTF-8 here as in the core; on Windows
// they are handed to the system as UTF-16.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace set_files {

// Asks the system to put the file's written bytes on the disk before it
// returns, so a rename after it never makes an empty file take an old one's
// place after a crash. False when that fails.
bool SyncToDisk(std::FILE* file);

// std::fopen for a UTF-8 name; errno tells why it failed.
std::FILE* OpenFile(const std::string& name, const char* mode);

// Creates the file for writing, failing with EEXIST when the name is taken.
std::FILE* CreateNewFile(const std::string& name);

// Gives the open file these permission bits; always true where files have none.
bool SetMode(std::FILE* file, unsigned mode);

// Puts `from` in the place of `to`, replacing it: the one replacing rename
// of the program, for the user's own set file, never a map.
// 0 or the error, as maps::ErrorText takes it.
int RenameReplacing(const std::string& from, const std::string& to);

// What a set saved under a name meets.
struct SaveTarget {
    enum class Kind {
        New,      // nothing yet: a file is made
        Regular,  // a regular file, replaced
        Stream,   // a FIFO or a character device (a terminal, /dev/stdout), written into
    };
    Kind kind = Kind::New;
    std::string path;      // the file finally written: the name, or where its links lead
    unsigned mode = 0;     // a Regular file's permission bits
    int stream = -1;       // a Stream's descriptor, open for writing
    std::string refusal;   // why nothing may be written there; empty when it may
};

// Follows the name's links, each only where the kernel's rule for links in
// shared folders (fs.protected_symlinks) would: the link is the user's, its
// folder is not sticky and world-writable, or the folder's owner owns the
// link. A FIFO or a character device is opened without creating anything
// (which waits for a reader, as a shell would); a folder, a socket or a
// block device is refused.
SaveTarget FindSaveTarget(const std::string& name);

// Writes all of `text` into a Stream target and closes it: 0 or the errno.
int WriteAndClose(SaveTarget& target, const std::string& text);
// Whether a Stream target is a terminal.
bool IsTerminal(const SaveTarget& target);
// Closes a Stream target's descriptor, if any.
void CloseStream(SaveTarget& target);

}  // namespace set_files
