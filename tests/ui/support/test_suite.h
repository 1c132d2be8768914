// SPDX-License-Identifier: MIT
// Test classes linked into one executable, each run by its test's name: the
// Windows build, where a static Qt makes every test executable a large link.
#pragma once

#include <functional>

using TestClassRun = std::function<int(int argc, char** argv)>;

// Called once for each test, before main; returns true.
bool RegisterTestClass(const char* name, TestClassRun run);
