// SPDX-License-Identifier: MIT
#include "shared/remembered_folder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstring>
#include <exception>
#include <optional>

#include "maps/maps.h"
#include "shared/folder_call.h"
#include "shared/warning.h"

namespace {

const char* const kLastFolderKey = "lastFolder";

QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quellmir", "Quellmir");
}

// As a call on the folder: one on a mount that does not answer is told, and
// the program starts in the next folder rather than waiting for it.
bool Enter(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::optional<bool> entered;
    try {
        entered = CallForResult(folder, [folder](CallProgress& progress) {
            const maps::OpenFolder open = folder.starts_with('/') ? maps::OpenFolder::Absolute(folder, folder)
                                                                  : maps::OpenFolder::Current(folder).Open(folder, folder);
            // Given up: the program has started elsewhere by now.
            if (progress.GivenUp())
                return false;
            open.MakeCurrent(folder);
            return true;
        });
    } catch (const std::exception&) {
        return false;  // gone, or not a folder: the next one is tried
    }
    if (!entered)
        ShowWarning(nullptr, QCoreApplication::translate("Form1", "Quellmir"), FolderDoesNotAnswer(folder));
    return entered.value_or(false);
}

}  // namespace

std::optional<RememberedFolder> RememberedFolder::FromArguments(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], kOption) != 0)
        return std::nullopt;
    RememberedFolder remembered;
    if (argc > 2)
        remembered.openedOn_ = argv[2];
    return remembered;
}

void RememberedFolder::EnterStartFolder() const
{
    // Names are kept as bytes: a folder name need not be valid UTF-8.
    const QByteArray last = Settings().value(kLastFolderKey).toByteArray();
    if (Enter(openedOn_) || Enter(last.toStdString()))
        return;
    Enter(QFile::encodeName(QDir::homePath()).toStdString());
}

void RememberedFolder::KeepCurrentFolder()
{
    const std::string here = maps::CurrentFolderPath();
    if (here == ".")  // gone
        return;
    QSettings settings = Settings();
    settings.setValue(kLastFolderKey, QByteArray::fromStdString(here));
    settings.sync();
}
