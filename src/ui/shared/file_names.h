// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>
#include <string>

// Names of files and folders are kept as the bytes on disk from the listing
// to the call that uses them. These are the one way between those bytes and
// text on screen: decoding reads UTF-8 and shows a replacement mark for bytes
// that are not, so it is for showing only; encoding gives a name Qt holds as
// text (a path of its own, say) as the bytes the system takes.
QString DisplayFileName(const std::string& fileName);
std::string FileNameBytes(const QString& fileName);

// A core error's message, whose file names are bytes as on disk.
QString ErrorText(const std::exception& error);
QString ErrorText(const std::string& message);
