// SPDX-License-Identifier: MIT
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    cli::Context context{std::cout, std::cerr, {}};
    const int status = cli::Run(argc, argv, context);
    std::cout.flush();
    return status;
}
