// SPDX-License-Identifier: MIT
#include "main/apply_set_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/file_names.h"

// Builds the question from a plan that is already worked out, and applies nothing itself: the
// caller learns the answer from the dialog's result, accepted or rejected. The summary gives the
// plan's counts and, where there is one, the other folder. The plan's missing names decide both
// whether a list of them is shown and what the accepting button is called.
ApplySetDialog::ApplySetDialog(QWidget* parent, const QString& setName, const maps::SetPlan& plan,
                               const std::optional<std::string>& otherFolder)
    : QDialog(parent)
{
    setObjectName("ApplySet");
    setWindowTitle(tr("Apply Set"));
    auto* layout = new QVBoxLayout(this);

    auto* summary = new QLabel(this);
    summary->setObjectName("Summary");
    // Set and folder names may hold characters that look like markup; plain text shows them as
    // they are.
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    QString text = tr("Apply the set \"%1\"? It enables %2 and disables %3 of this folder's maps.")
                       .arg(setName)
                       .arg(plan.enabling)
                       .arg(plan.disabling);
    if (otherFolder)
        text += '\n' + tr("The set was saved from another maps folder, \"%1\".").arg(DisplayFileName(*otherFolder));
    summary->setText(text);
    layout->addWidget(summary);

    if (!plan.missing.empty()) {
        auto* caption = new QLabel(tr("These names of the set are no maps of this folder, and are skipped:"), this);
        caption->setObjectName("MissingCaption");
        caption->setTextFormat(Qt::PlainText);
        caption->setWordWrap(true);
        layout->addWidget(caption);
        auto* missing = new QListWidget(this);
        missing->setObjectName("Missing");
        missing->setAccessibleName(tr("Names that are no maps of this folder"));
        for (const std::string& name : plan.missing)
            missing->addItem(DisplayFileName(name));
        // Ties the caption to the list, so that a screen reader can name one by the other.
        caption->setBuddy(missing);
        layout->addWidget(missing);
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("Buttons");
    // With two names missing, say, the button reads "Apply the Rest"; with none, "Apply". Its
    // AcceptRole is what makes a click emit accepted.
    QPushButton* apply =
        buttons->addButton(plan.missing.empty() ? tr("Apply") : tr("Apply the Rest"), QDialogButtonBox::AcceptRole);
    apply->setObjectName("Apply");
    apply->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
