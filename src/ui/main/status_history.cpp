// SPDX-License-Identifier: MIT
#include "main/status_history.h"

// Keeps two stacks of steps, the newest at the back of each. NextUndo and NextRedo only look at
// the top one; Undone and Redone move it across, and Record empties the redo side.
void StatusHistory::Record(Step step)
{
    if (step.renames.empty())
        return;
    done_.push_back(std::move(step));
    undone_.clear();
}

const StatusHistory::Step* StatusHistory::NextUndo() const
{
    // Points into the vector, so it must not be used after the next change to the history.
    return done_.empty() ? nullptr : &done_.back();
}

const StatusHistory::Step* StatusHistory::NextRedo() const
{
    return undone_.empty() ? nullptr : &undone_.back();
}

void StatusHistory::Undone()
{
    if (done_.empty())
        return;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
}

void StatusHistory::Redone()
{
    if (undone_.empty())
        return;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
}

void StatusHistory::Clear()
{
    done_.clear();
    undone_.clear();
}
