// SPDX-License-Identifier: MIT
#include "shared/failure_text.h"

#include <QCoreApplication>
#include <new>
#include <system_error>

#include "maps/maps.h"
#include "shared/file_names.h"

namespace {

// Gives the cause alone. The casts go by the error's real type, so a filesystem error, derived
// from system_error, also gives its code's message.
QString Reason(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QCoreApplication::translate("FailureText", "there is not enough memory");
    // The code's own words: what() may carry the library's prefix.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return QString::fromStdString(system->code().message());
    return ErrorText(error);
}

}  // namespace

QString FailureText(const std::exception& error, const QString& what)
{
    if (dynamic_cast<const maps::MapError*>(&error))
        return ErrorText(error);
    // Both places are filled in one pass, so a "%2" inside `what`, as a file name may hold, stays
    // as it is.
    return QCoreApplication::translate("FailureText", "%1: %2.").arg(what, Reason(error));
}
