// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/descriptor_buffer.h"
#include "cli/system.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "maps/maps.h"
#endif

namespace {

int RunProgram(int argc, const char* const* argv)
{
    cli::GrowMemoryInLargeSteps();
    std::ios::sync_with_stdio(false);
    // Every write of standard output is checked, with its reason kept.
    cli::DescriptorBuffer buffer(1);
    std::ostream out(&buffer);
    cli::Context context{out, std::cerr, {}};
    context.outIsTerminal = cli::StandardOutputIsTerminal();
    context.inIsTerminal = cli::StandardInputIsTerminal();
    return cli::Run(argc, argv, context);
}

}  // namespace

#ifdef _WIN32
// The arguments as the system holds them, UTF-16 (narrow ones would come in
// the ANSI code page), made UTF-8 like every name inside; output in binary
// mode, so that it is byte for byte what it is on Linux, with no CR added.
int wmain(int argc, wchar_t** argv)
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::wstring_view argument(argv[i]);
        arguments.push_back(maps::Utf8FromUtf16(std::u16string(argument.begin(), argument.end())));
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());
    return RunProgram(argc, pointers.data());
}
#else
int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
#endif
