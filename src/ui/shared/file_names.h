#pragma once

#include <QString>
#include <exception>
#include <string>
#include <vector>

#include "maps/maps.h"

// File names are kept as the bytes on disk; this is only how they read on
// screen (UTF-8, with a replacement mark for bytes that are not).
QString DisplayFileName(const std::string& fileName);

// A core error's message, whose file names are bytes as on disk.
QString ErrorText(const std::exception& error);

// The names of a listing's maps, in its order.
std::vector<std::string> MapFileNames(const maps::FolderListing& listing);
