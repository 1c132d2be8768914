// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/window_thread.h"

#include <cstdio>
#include <cstdlib>

namespace maps {

namespace {

// How many shown windows marked this thread as theirs.
thread_local int windowsOnThisThread = 0;

}  // namespace

void KeepFolderCallsOffThisThread(bool keep)
{
    windowsOnThisThread += keep ? 1 : -1;
}

#ifndef NDEBUG
void detail::ExpectOffWindowThread()
{
    if (windowsOnThisThread <= 0)
        return;
    // A folder that stops answering would freeze the window here.
    std::fputs("quellmir: a call on a folder was made on the window's thread\n", stderr);
    std::abort();
}
#endif

}  // namespace maps
