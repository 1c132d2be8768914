// SPDX-License-Identifier: MIT
// Answers the program's modal windows while a command runs, as a user would,
// and records what they showed. Tests check the records once the command has
// returned, so a failed check never leaves a window open and the test hung.
#pragma once

#include <QStringList>

#include "modal_answerer.h"

class ModalDriver : public ModalAnswerer {
public:
    ModalDriver();

    // The viewer's text each time it was shown.
    QStringList viewed;
    // Messages whose text would be drawn as markup rather than shown as it is.
    QStringList AsMarkup() const;
    // Modal windows nobody asked for, by class.
    QStringList unexpected;

    // The next search window runs one search for `pattern`, all matches.
    void SearchOnNextShowing(const QString& pattern = "*") { searchPattern_ = pattern; }

    // Forgets the messages and the views; what must never happen stays.
    void Forget();

private:
    void Handle(QWidget& modal);

    QStringList asMarkup_;
    QString searchPattern_;
    QWidget* lastSeen_ = nullptr;
    int sightings_ = 0;
};
