// SPDX-License-Identifier: MIT
#include "shared/file_names.h"

#include <exception>

// Converts names and messages between byte strings and Qt text by way of UTF-8; a name with
// invalid bytes does not survive the round trip.
QString DisplayFileName(const std::string& fileName)
{
    return QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

std::string FileNameBytes(const QString& fileName)
{
    return fileName.toStdString();
}

QString ErrorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QString ErrorText(const std::string& message)
{
    return QString::fromStdString(message);
}
