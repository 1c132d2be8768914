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
