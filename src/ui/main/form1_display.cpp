// SPDX-License-Identifier: MIT
// The selection display: the picked map's attributes and status.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <exception>
#include <optional>

#include "main/form1.h"
#include "main/value_label.h"
#include "shared/application.h"
#include "shared/failure_text.h"
#include "shared/file_names.h"
#include "shared/windows1252.h"

namespace {

QString FileSizeCaption(std::uintmax_t bytes)
{
    // The plural form goes by the last three digits and whether there are more.
    const int count = static_cast<int>(bytes % 1000 + (bytes >= 1000 ? 1000 : 0));
    return Form1::tr("%1 bytes", nullptr, count).arg(GroupedNumber(bytes));
}

// The size with the core's size class in the windows' language.
QString SizeCaption(const maps::MapHeader& header)
{
    static const char* const kClasses[][2] = {
        {" (Small)", QT_TRANSLATE_NOOP("Form1", "%1 (Small)")},   {" (Medium)", QT_TRANSLATE_NOOP("Form1", "%1 (Medium)")},
        {" (Large)", QT_TRANSLATE_NOOP("Form1", "%1 (Large)")},   {" (Huge)", QT_TRANSLATE_NOOP("Form1", "%1 (Huge)")},
        {" (Unknown)", QT_TRANSLATE_NOOP("Form1", "%1 (Unknown)")}};
    const std::string size = maps::SizeText(header.width, header.height);
    const std::string suffix = maps::SizeClassSuffix(size);
    for (const auto& [english, caption] : kClasses)
        if (suffix == english)
            return Form1::tr(caption).arg(FromWindows1252(size));
    return FromWindows1252(size + suffix);
}

// The terrains the search window offers in the windows' language; any other
// theater as the file names it.
QString TerrainCaption(const std::string& caption)
{
    static const char* const kTerrains[] = {QT_TRANSLATE_NOOP("Form1", "Temperate"), QT_TRANSLATE_NOOP("Form1", "Snow"),
                                            QT_TRANSLATE_NOOP("Form1", "Interior")};
    for (const char* terrain : kTerrains)
        if (caption == terrain)
            return Form1::tr(terrain);
    return FromWindows1252(caption);
}

// The core's message for an empty theater knows no file; the user needs it.
std::string TerrainOf(const maps::MapHeader& header, const std::string& fileName)
{
    try {
        return maps::TerrainCaption(header.theater);
    } catch (const maps::MapError& error) {
        throw maps::MapError(
            Form1::tr("Cannot show map \"%1\". %2").arg(DisplayFileName(fileName), ErrorText(error)).toStdString());
    }
}

// What the folder gave of a map, as far as it got.
struct MapRead {
    std::optional<std::uintmax_t> bytes;
    std::optional<maps::MapHeader> header;
    std::exception_ptr error;
};

// A link's target as a full path where the folder's is known.
std::string TargetPath(const std::string& folderPath, const std::string& target)
{
    if (target.starts_with('/') || folderPath == ".")
        return target;
    return maps::PathBelow(folderPath, target);
}

MapRead ReadMap(const maps::OpenFolder& folder, const std::string& fileName)
{
    MapRead read;
    try {
        read.bytes = maps::MapFileSize(folder, fileName);
        read.header = maps::ReadMapHeader(folder, fileName);
    } catch (...) {
        read.error = std::current_exception();
    }
    return read;
}

}  // namespace

// Each label is set as soon as its value is known, so that a failure leaves
// the labels not reached showing the previous map; a folder that does not
// answer leaves them empty, since nothing of this map was read.
void Form1::DisplayMap(const std::string& fileName)
{
    enabledOption_->setEnabled(true);
    disabledOption_->setEnabled(true);
    viewSourceButton_->setEnabled(true);
    MapShown(fileName);
    fileNameValue_->Show(DisplayFileName(fileName));
    try {
        // A link's target is known before its file system is asked anything:
        // that one, not the map's folder, is what may not answer.
        std::string linkTarget;
        const std::optional<MapRead> read =
            CallForResult(folderPath_, [folder = Folder(), fileName, &linkTarget](CallProgress& progress) {
                const auto handle = FolderToCall(folder);
                if (std::optional<std::string> target = maps::LinkTarget(*handle, fileName))
                    progress.Show([&linkTarget, target = std::move(*target)] { linkTarget = target; });
                return ReadMap(*handle, fileName);
            });
        if (!read) {
            // Nothing was read of this map: no value of another shows beside its name.
            for (ValueLabel* value : {fileSizeValue_, mapNameValue_, terrainValue_, sizeValue_})
                value->Show({});
            ShowStatus(maps::StatusOf(fileName));
            if (linkTarget.empty())
                WarnNoAnswer(folderPath_);
            else
                TellNoAnswer(tr("The map \"%1\" is a link to \"%2\", which does not answer.")
                                 .arg(DisplayFileName(fileName), DisplayFileName(TargetPath(folderPath_, linkTarget))));
            return;
        }
        if (read->bytes)
            fileSizeValue_->Show(FileSizeCaption(*read->bytes));
        if (read->error)
            std::rethrow_exception(read->error);
        const maps::MapHeader& header = *read->header;
        mapNameValue_->Show(FromWindows1252(header.name));
        terrainValue_->Show(TerrainCaption(TerrainOf(header, fileName)));
        sizeValue_->Show(SizeCaption(header));
        ShowStatus(maps::StatusOf(fileName));
    } catch (const std::exception& error) {
        Warn(FailureText(error, tr("Cannot show map \"%1\"").arg(DisplayFileName(fileName))));
    }
}

void Form1::ShowStatus(maps::MapStatus status)
{
    displayedStatus_ = status;
    ShowDisplayedStatus();
}

// Checking an option in code renames nothing: only its clicked signal does.
void Form1::ShowDisplayedStatus()
{
    // Before any map was shown the options keep their initial state.
    if (displayedStatus_.value_or(maps::MapStatus::Disabled) == maps::MapStatus::Enabled)
        enabledOption_->setChecked(true);
    else
        disabledOption_->setChecked(true);
}
