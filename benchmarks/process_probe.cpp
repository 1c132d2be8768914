// SPDX-License-Identifier: MIT
// Does one job in a process of its own, prints the process's peak resident
// memory in KiB and ends at once, as a user's wait would end there:
//   start-up FOLDER   the main window shown in FOLDER
//   search FOLDER     the same, then an "All matches" search over FOLDER
//   read-header FILE  ReadMapHeader of FILE, a failure included
//   view FOLDER       the main window shown in FOLDER, then the viewer
//                     showing its first map
// start-up-at-rest and search-at-rest do the same as start-up and search and
// print the memory the process holds once the job is done instead.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "main/form1.h"
#include "maps/maps.h"
#include "support/current_directory.h"
#include "search/form3.h"
#include "viewer/form2.h"
#include "viewer/map_text_view.h"
#include "shared/application.h"
#include "window_driver.h"

namespace {

// A line of /proc/self/status, in KiB.
long StatusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(key.size()));
        }
    }
    return -1;
}

enum class Memory { Peak, AtRest };

// Skips the teardown: it is no part of the job measured. At rest, the pages
// the allocator keeps free go back first, so what is left is what the
// windows hold.
[[noreturn]] void ReportAndEnd(Memory memory = Memory::Peak)
{
    if (memory == Memory::AtRest)
        malloc_trim(0);
    std::printf("%ld\n", StatusKiB(memory == Memory::AtRest ? "VmRSS:" : "VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

int RunWindows(int argc, char** argv, const char* folder, bool search, Memory memory)
{
    test_support::CurrentDirectory here(folder);
    bench::UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpApplication();
    Form1 form1;
    bench::ShowAndSettle(form1);
    if (search) {
        Form3& form3 = bench::SearchWindow(form1);
        bench::ShowAndSettle(form3);
        bench::RunAllMatchesSearch(form3);
        if (bench::ResultCount(form1) < 2) {
            std::fprintf(stderr, "the search found %d maps\n", bench::ResultCount(form1));
            return 1;
        }
    }
    ReportAndEnd(memory);
}

int RunViewer(int argc, char** argv, const char* folder)
{
    test_support::CurrentDirectory here(folder);
    bench::UseQuietOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpApplication();
    Form1 form1;
    bench::ShowAndSettle(form1);
    Form2 form2(&form1);
    const std::vector<maps::MapEntry> maps = maps::ListFolder(".").maps;
    form2.SetMap({QString(), maps.empty() ? std::string() : maps.front().fileName, QString()});
    bench::ShowAndSettle(form2);
    // A figure without the text loaded would have measured nothing.
    const auto* view = form2.findChild<MapTextView*>("RichTextBox1");
    if (maps.empty() || !view || view->Lines().Size() == 0) {
        std::fprintf(stderr, "the viewer shows no text\n");
        return 1;
    }
    ReportAndEnd();
}

int ReadHeader(const char* fileName)
{
    try {
        maps::ReadMapHeader(fileName);
    } catch (const maps::MapError&) {
        // Refusing the file is a fine outcome; only the memory it took counts.
    }
    ReportAndEnd();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s start-up|search[-at-rest]|view FOLDER | read-header FILE\n", argv[0]);
        return 2;
    }
    const char* job = argv[1];
    const std::string windowsJob = job;
    for (const Memory memory : {Memory::Peak, Memory::AtRest}) {
        const std::string suffix = memory == Memory::AtRest ? "-at-rest" : "";
        if (windowsJob == "start-up" + suffix || windowsJob == "search" + suffix)
            return RunWindows(argc, argv, argv[2], windowsJob == "search" + suffix, memory);
    }
    if (std::strcmp(job, "view") == 0) {
        return RunViewer(argc, argv, argv[2]);
    }
    if (std::strcmp(job, "read-header") == 0) {
        return ReadHeader(argv[2]);
    }
    std::fprintf(stderr, "unknown job %s\n", job);
    return 2;
}
