// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>

#include "shared/application.h"

// A test executable runs one test class, on the application set up as the
// program sets it up, in English whatever the machine's language, so any of
// its functions can be run alone by name.
//
// On Windows, where each executable links a static Qt, the test classes are
// linked into one executable instead (suite_main.cpp), each registered with
// it under its test's name, QUELLMIR_TEST_SUITE.
#ifdef QUELLMIR_TEST_SUITE
#include "test_suite.h"
#define QUELLMIR_TEST_MAIN(TestClass)                                           \
    static const bool quellmir_registered_##TestClass = RegisterTestClass(       \
        QUELLMIR_TEST_SUITE, [](int argc, char** argv) {                        \
            TestClass test;                                                      \
            return QTest::qExec(&test, argc, argv);                              \
        });
#else
#define QUELLMIR_TEST_MAIN(TestClass)                                         \
    int main(int argc, char* argv[])                                          \
    {                                                                         \
        QApplication app(argc, argv);                                         \
        SetUpApplication(QLocale(QLocale::English, QLocale::UnitedStates));   \
        TestClass test;                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&test, argc, argv);                               \
    }
#endif
