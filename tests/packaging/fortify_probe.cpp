// SPDX-License-Identifier: MIT
// Built with the project's flags and never run: a read() into a buffer whose
// size the compiler knows becomes __read_chk in a fortified build. The
// programs themselves may make no such call, so they cannot show it.
#include <unistd.h>

#include <cstddef>

int main(int argc, char**)
{
    char buffer[16];
    return static_cast<int>(read(0, buffer, static_cast<std::size_t>(argc)));
}
