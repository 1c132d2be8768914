// SPDX-License-Identifier: MIT
#include "shared/file_names.h"

#include <QCoreApplication>
#include <exception>

#include "maps/maps.h"

namespace {

// The core's sentence in the windows' language, from its parts; the reason
// stays the core's or the C library's words.
QString Worded(const maps::MapError& error)
{
    const char* sentence = nullptr;
    switch (error.failure()) {
    case maps::MapFailure::Other:
        return QString::fromUtf8(error.what());
    case maps::MapFailure::ReadMap:
        // The macro only marks the literal for translation; its context must match the one passed
        // to translate() below, or the lookup finds nothing and the English sentence is shown.
        sentence = QT_TRANSLATE_NOOP("MapError", "Cannot read map \"%1\": %2.");
        break;
    case maps::MapFailure::EnableMap:
        sentence = QT_TRANSLATE_NOOP("MapError", "Cannot enable \"%1\": %2.");
        break;
    case maps::MapFailure::DisableMap:
        sentence = QT_TRANSLATE_NOOP("MapError", "Cannot disable \"%1\": %2.");
        break;
    case maps::MapFailure::ListFolder:
        sentence = QT_TRANSLATE_NOOP("MapError", "Cannot list the maps of the folder \"%1\": %2.");
        break;
    case maps::MapFailure::TakeSize:
        sentence = QT_TRANSLATE_NOOP("MapError", "Cannot take the size of map \"%1\": %2.");
        break;
    case maps::MapFailure::InvalidPattern:
        sentence = QT_TRANSLATE_NOOP("MapError", "The pattern \"%1\" is not valid: %2.");
        break;
    }
    // Both values go into one arg() call, so a "%2" inside a file name is not filled: "a%2.mpr"
    // stays as it is, where chained calls would put the reason there.
    return QCoreApplication::translate("MapError", sentence)
        .arg(DisplayFileName(error.file()), QString::fromUtf8(error.reason().c_str()));
}

}  // namespace

QString DisplayFileName(const std::string& fileName)
{
    return QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

std::string FileNameBytes(const QString& fileName)
{
    // Not an exact inverse of DisplayFileName: a replacement mark is encoded as itself, so the
    // bytes it stood for are lost.
    return fileName.toStdString();
}

QString ErrorText(const std::exception& error)
{
    // The pointer form of the cast gives null for any other exception, which then falls through to
    // its plain what().
    if (const auto* map = dynamic_cast<const maps::MapError*>(&error))
        return Worded(*map);
    return QString::fromUtf8(error.what());
}

QString ErrorText(const std::string& message)
{
    return QString::fromStdString(message);
}
