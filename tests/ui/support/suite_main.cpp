// SPDX-License-Identifier: MIT
// `window_tests TEST [Qt Test options]` runs the test class of that test on
// the application set up as the program sets it up, in English, as each
// class's own executable does on Linux.
#include <QApplication>
#include <QLocale>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "shared/application.h"
#include "test_suite.h"

namespace {

std::map<std::string, TestClassRun>& Classes()
{
    static std::map<std::string, TestClassRun> classes;
    return classes;
}

}  // namespace

bool RegisterTestClass(const char* name, TestClassRun run)
{
    Classes().emplace(name, std::move(run));
    return true;
}

int main(int argc, char* argv[])
{
    if (argc < 2 || !Classes().count(argv[1])) {
        std::fprintf(stderr, "Usage: %s TEST [Qt Test options]; the tests:\n", argv[0]);
        for (const auto& [name, run] : Classes())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    const TestClassRun& run = Classes().at(argv[1]);
    // The test's name stands where Qt Test expects the program's.
    argv[1] = argv[0];
    int count = argc - 1;
    QApplication app(count, argv + 1);
    SetUpApplication(QLocale(QLocale::English, QLocale::UnitedStates));
    return run(count, argv + 1);
}
