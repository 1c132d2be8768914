// SPDX-License-Identifier: MIT
// The user's sets of enabled maps, one set file each (the format of
// quellmir-cli's save and apply) in the user's data folder.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "maps/maps.h"

namespace sets_folder {

// $XDG_DATA_HOME/quellmir/sets, ~/.local/share/quellmir/sets by default.
QString Path();
// The file of the set of that name: NAME.txt.
QString FileOf(const QString& name);
// The sets there, sorted, each by its name without ".txt"; none when the
// folder is not there yet.
QStringList Names();
bool Exists(const QString& name);

// Why no set may be named so (a name no FAT or NTFS drive takes); empty
// when one may.
QString NameRefusal(const QString& name);

// The set's names and the folder it was saved from; empty, with `error`
// naming the file and the reason, when it cannot be read.
std::optional<maps::SetFile> Read(const QString& name, QString& error);
// Writes the set, making the folder first, as quellmir-cli save writes one
// (set_files::WriteSetFile): a crash leaves the old set or the new one.
// False, with `error` naming the file and the reason, when it fails.
bool Write(const QString& name, const std::string& text, QString& error);
// Makes the folder and shows it in the desktop's file manager. False, with
// `error`, when either fails.
bool Show(QString& error);

}  // namespace sets_folder
