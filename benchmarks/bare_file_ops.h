// SPDX-License-Identifier: MIT
#pragma once

// The floor each figure is measured against: the least the operating system
// must do for the same job, with no map code in between.

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// fstatat, open, read the file's first 4 KiB, close: a single read must look
// at a file before it opens it. Returns the bytes read.
std::size_t ReadFirstBlock(const std::string& fileName);

// ReadFirstBlock of every file, shared out among `threads` threads: the
// floor of reading many files from a cold cache, with the disk kept busy.
void ReadFirstBlocksInParallel(const std::vector<std::string>& fileNames, unsigned threads);

// fopen, fgets lines up to the fifth after the "[Map]" line, fclose. Returns
// the count of lines read, 0 when the file ends first.
int ReadThroughMapSection(const std::string& fileName);

// renameat2 with RENAME_NOREPLACE in the current directory. Throws on failure.
void RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace bench
