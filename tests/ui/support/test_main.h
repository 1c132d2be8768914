// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>

#include "shared/application.h"

// A test executable runs one test class, on the application set up as the
// program sets it up, in English whatever the machine's language, so any of
// its functions can be run alone by name.
#define QUELLMIR_TEST_MAIN(TestClass)                                         \
    int main(int argc, char* argv[])                                          \
    {                                                                         \
        QApplication app(argc, argv);                                         \
        SetUpApplication(QLocale(QLocale::English, QLocale::UnitedStates));   \
        TestClass test;                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&test, argc, argv);                               \
    }
