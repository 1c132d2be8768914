#pragma once

#include <QString>
#include <exception>
#include <string>

// File names are kept as the bytes on disk; this is only how they read on
// screen (UTF-8, with a replacement mark for bytes that are not).
QString DisplayFileName(const std::string& fileName);

// A core error's message, whose file names are bytes as on disk.
QString ErrorText(const std::exception& error);
