// SPDX-License-Identifier: MIT
// Runs quellmir-cli import in-process over a maps folder and a folder of
// sources, with the sources' folder shown as SRC.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output.h"
#include "cli_case.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

namespace cli_testing {

struct ImportResult {
    std::string out;
    std::string err;
    int status;
};

// Runs "quellmir-cli -C MAPS import ..." with SRC in the arguments standing
// for the source folder, and SRC in the output and messages for it again.
inline ImportResult RunImport(const test_support::ScratchFolder& folder, const test_support::ScratchFolder& source,
                              std::vector<std::string> arguments)
{
    const std::string src = test_support::Utf8String(source.path());
    std::vector<std::string> all = {"quellmir-cli", "-C", test_support::Utf8String(folder.path()), "import"};
    for (std::string& argument : arguments)
        all.push_back(argument == "SRC" ? src : argument.starts_with("SRC/") ? src + argument.substr(3) : argument);
    std::vector<const char*> argv;
    for (const std::string& argument : all)
        argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    ImportResult result{out.str(), err.str(), cli::Run(static_cast<int>(argv.size()), argv.data(), context)};
    // Paths are shown escaped, as every name is: Windows' backslashes doubled.
    const std::string shownSrc = cli::Escaped(src);
    result.out = out.str();
    result.err = err.str();
    for (std::string* text : {&result.out, &result.err})
        for (std::size_t at; (at = text->find(shownSrc)) != std::string::npos;)
            text->replace(at, shownSrc.size(), "SRC");
    return result;
}

}  // namespace cli_testing
