// SPDX-License-Identifier: MIT
#include "main/sets_folder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include "set_files/set_file.h"
#include "shared/file_names.h"

namespace sets_folder {

namespace {

// Stores named sets as text files in one folder under the user's data location, and builds each
// path from the set's name through FileOf. Write and Show create the folder when needed, while
// Names, Exists and Read just look into it. Failures of the set file code are caught and handed
// back as text in the error argument, beside a false or empty result.
constexpr const char* kSetExtension = ".txt";

QString Tr(const char* text)
{
    return QCoreApplication::translate("SetsFolder", text);
}

bool MakeFolder(QString& error)
{
    // mkpath also succeeds when the folder already exists, so this can run before every write.
    if (QDir().mkpath(Path()))
        return true;
    error = Tr("Cannot make the sets folder \"%1\".").arg(QDir::toNativeSeparators(Path()));
    return false;
}

}  // namespace

QString Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quellmir/sets";
}

QString FileOf(const QString& name)
{
    return Path() + '/' + name + kSetExtension;
}

QStringList Names()
{
    QStringList names;
    const QDir folder(Path());
    // A folder that does not exist yet gives an empty list. The extension's four characters are
    // cut off, so "desert.txt" is listed as "desert".
    for (const QString& file : folder.entryList({QString("*") + kSetExtension}, QDir::Files,
                                                QDir::Name | QDir::IgnoreCase))
        names << file.chopped(int(std::char_traits<char>::length(kSetExtension)));
    return names;
}

bool Exists(const QString& name)
{
    return QFile::exists(FileOf(name));
}

QString NameRefusal(const QString& name)
{
    if (name.isEmpty())
        return Tr("a set needs a name");
    // A slash would lead into another folder, as on every drive.
    if (name.contains('/'))
        return Tr("its name holds \"/\", which no file name may");
    // The check gets the name with its extension, because that is the file name that would reach
    // the disk.
    return QString::fromStdString(maps::UnsafeFileNameReason(FileNameBytes(name + kSetExtension)));
}

std::optional<maps::SetFile> Read(const QString& name, QString& error)
{
    try {
        return set_files::ReadSetFile(FileNameBytes(FileOf(name)));
    } catch (const set_files::SetFileError& failure) {
        error = ErrorText(failure);
        return std::nullopt;
    }
}

bool Write(const QString& name, const std::string& text, QString& error)
{
    if (!MakeFolder(error))
        return false;
    try {
        set_files::WriteSetFile(FileNameBytes(FileOf(name)), text);
        return true;
    } catch (const set_files::SetFileError& failure) {
        error = ErrorText(failure);
        return false;
    }
}

bool Show(QString& error)
{
    if (!MakeFolder(error))
        return false;
    // openUrl reports whether the desktop accepted the request, so false here becomes an error
    // text.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(Path())))
        return true;
    error = Tr("Cannot show the sets folder \"%1\": no file manager opened it.").arg(QDir::toNativeSeparators(Path()));
    return false;
}

}  // namespace sets_folder
