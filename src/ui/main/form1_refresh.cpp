// SPDX-License-Identifier: MIT
// F5: the list in use read again. In the results view each result takes
// its current name and a result whose file is gone leaves the list.

#include <QLabel>
#include <algorithm>

#include "main/form1.h"
#include "main/listed_map.h"
#include "main/pick_list.h"

void Form1::RefreshListInUse()
{
    if (InResultsView())
        RefreshResults();
    ScreenCheck();
}

void Form1::RefreshResults()
{
    bool answered = true;
    const std::optional<maps::FolderListing> listing = ListCurrentFolder(answered);
    if (!listing)
        return;
    const int selected = resultsList_->SelectedRow();
    int selectedNow = -1;
    int keptBefore = 0;
    std::vector<std::string> names;
    for (int row = 0; row < resultsList_->count(); ++row) {
        const int listed = RowOfMap(listing->maps, resultsList_->NameAt(row));
        if (listed < 0)
            continue;
        if (row == selected)
            selectedNow = static_cast<int>(names.size());
        else if (row < selected)
            ++keptBefore;
        names.push_back(listing->maps[static_cast<std::size_t>(listed)].fileName);
    }
    // A selected result that is gone leaves the selection on the one after it.
    if (selected >= 0 && selectedNow < 0 && !names.empty())
        selectedNow = std::min(keptBefore, static_cast<int>(names.size()) - 1);
    if (names != resultsList_->Names()) {
        resultsList_->SetNames(names);
        resultsCount_->setText(tr("%n match(es) found", nullptr, static_cast<int>(names.size())));
    }
    resultsList_->SelectRowQuietly(selectedNow);
}
