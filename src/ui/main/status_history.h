// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "maps/maps.h"

// The status changes of a session in the current folder, one step for each
// command: the renames it made, to be reversed by an undo and made again by
// a redo. A new change drops the steps that were undone.
class StatusHistory {
public:
    struct Step {
        QString what;  // "Disable All", as the menu entries name it
        std::vector<maps::MapRename> renames;
    };

    // A change that renamed nothing leaves no step.
    void Record(Step step);
    // The steps an undo and a redo would take; null when there is none.
    const Step* NextUndo() const;
    const Step* NextRedo() const;
    // Moves NextUndo() to the redo side, or NextRedo() back.
    void Undone();
    void Redone();
    void Clear();

private:
    std::vector<Step> done_;
    std::vector<Step> undone_;
};
