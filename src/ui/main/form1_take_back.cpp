// SPDX-License-Identifier: MIT
// What the take-back of a change that was killed midway did, told.

#include <QStringList>
#include <optional>

#include "main/form1.h"
#include "shared/file_names.h"
#include "shared/application.h"
#include "shared/warning.h"

void Form1::ShowTakenBack(const std::optional<maps::InterruptedChange>& found)
{
    if (!found)
        return;
    const maps::InterruptedChange& change = *found;
    if (change.undone.empty() && change.kept.empty() && change.temporariesRemoved == 0)
        return;

    QStringList lines;
    lines << tr("A change of this folder was killed midway, and it was taken back: %Ln rename(s) undone.", nullptr,
                static_cast<int>(change.undone.size()));
    if (change.temporariesRemoved > 0)
        lines << tr("%Ln unfinished file(s) of an import removed.", nullptr,
                    static_cast<int>(change.temporariesRemoved));
    for (const std::string& kept : change.kept)
        lines << tr("\"%1\" was changed by another program since, and stays as it is.").arg(DisplayFileName(kept));
    ShowWarning(this, tr("Quellmir"), lines.join('\n'));

    // Maps renamed back can be renamed again; an import's maps are gone with their files.
    std::vector<maps::MapRename> renamedBack;
    for (const maps::MapRename& rename : change.undone)
        if (maps::IsMapFileName(rename.from) && maps::IsMapFileName(rename.to))
            renamedBack.push_back(rename);
    RecordChange(tr("Take-Back of an Interrupted Change"), std::move(renamedBack));
}
