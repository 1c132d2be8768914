// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "maps/maps.h"

// Asks before a set is applied: how many maps it enables and disables, the
// folder it was saved from when that is another, and the set's names that
// are no maps here, which applying it skips. "Apply" (or "Apply the Rest"
// where names are missing) accepts it.
class ApplySetDialog : public QDialog {
    Q_OBJECT

public:
    ApplySetDialog(QWidget* parent, const QString& setName, const maps::SetPlan& plan,
                   const std::optional<std::string>& otherFolder);
};
