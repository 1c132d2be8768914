#include "shared/file_names.h"

#include <exception>

QString DisplayFileName(const std::string& fileName)
{
    return QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

QString ErrorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

std::vector<std::string> MapFileNames(const maps::FolderListing& listing)
{
    std::vector<std::string> names;
    names.reserve(listing.maps.size());
    for (const maps::MapEntry& entry : listing.maps)
        names.push_back(entry.fileName);
    return names;
}
