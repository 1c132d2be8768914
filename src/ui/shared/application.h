// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

// The program's name and version, which answering --version needs before
// any application object exists.
void NameTheProgram();

// Name, version, icon, font and language shared by the program and its
// tests, so the tests see the windows exactly as a user does. Call once
// after QApplication. The windows speak the first of the locale's UI
// languages that has a catalog, else English.
void SetUpApplication(const QLocale& locale = QLocale::system());

// Makes the windows built from now on speak the locale's language, with
// Qt's own texts in it too; English where the program has no catalog for
// it. False when the windows speak English.
bool UseLanguage(const QLocale& locale);

// The number grouped by threes ("12,345"), with the group separator of the
// language the windows speak.
QString GroupedNumber(std::uintmax_t number);
