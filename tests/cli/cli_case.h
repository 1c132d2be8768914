// SPDX-License-Identifier: MIT
// Cases of quellmir-cli as table rows: the arguments and a folder of maps go
// in; standard output, standard error, the exit status and the folder's
// files afterwards come out. The commands run in-process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/files.h"
#include "support/map_text.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

namespace cli_testing {

using Folder = test_support::Files;
using test_support::FolderContents;

// A map's header with LF line ends, as the commands' outputs are read.
inline std::string Map(const std::string& name, const std::string& theater, const std::string& width,
                       const std::string& height)
{
    return test_support::MapHeader({name, theater, width, height}, "\n");
}

inline const std::string kAlpha = Map("Alpha Ridge", "SNOW", "64", "64");  // 81 bytes
inline const std::string kBeta = Map("Beta", "TEMPERATE", "96", "96");     // 79 bytes
inline const std::string kGamma = Map("Gamma", "INTERIOR", "126", "126");  // 81 bytes
inline const std::string kDelta = Map("D\xE9lta \x80", "snow", "126", "64");
inline const std::string kBroken = "no header here\n";

// Three maps of each status rule: enabled, disabled, capital extension.
inline const Folder kThree = {{"alpha.mpr", kAlpha}, {"beta.mps", kBeta}, {"Gamma.MPR", kGamma}};

inline Folder With(Folder folder, const Folder& more)
{
    for (const auto& [name, bytes] : more)
        folder[name] = bytes;
    return folder;
}

// The folder after renames, each file's bytes under its new name.
inline Folder Renamed(Folder folder, const std::vector<std::pair<std::string, std::string>>& renames)
{
    for (const auto& [from, to] : renames) {
        folder[to] = folder.at(from);
        folder.erase(from);
    }
    return folder;
}

struct Case {
    const char* label;
    Folder before;
    std::vector<std::string> arguments;  // after "-C FOLDER"
    std::string out;
    int status;
    Folder after;     // empty: as before
    std::string err;  // all of standard error, empty included
    // Changes the folder before each rename, as another program would.
    std::function<void(const std::filesystem::path& folder, const std::string& from, const std::string& to)>
        beforeRename = {};
    bool terminal = false;  // standard output is a terminal
};

// Runs quellmir-cli with the arguments (argv[0] left out) in the test's own
// process; the exit status.
inline int RunCli(const std::vector<std::string>& arguments, cli::Context& context)
{
    std::vector<std::string> all = {"quellmir-cli"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<const char*> argv;
    for (const std::string& argument : all)
        argv.push_back(argument.c_str());
    return cli::Run(static_cast<int>(argv.size()), argv.data(), context);
}

// The arguments for working in the folder, then the command's own.
inline std::vector<std::string> In(const std::filesystem::path& folder, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"-C", test_support::Utf8String(folder)});
    return arguments;
}

// All a run tells: standard output, standard error and the exit status, as
// one text; with --dry-run added when `dryRun`.
inline std::string Told(const std::filesystem::path& folder, std::vector<std::string> arguments, bool dryRun)
{
    if (dryRun)
        arguments.push_back("--dry-run");
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    const int status = RunCli(In(folder, arguments), context);
    return out.str() + "--- standard error:\n" + err.str() + "--- exit status " + std::to_string(status);
}

inline void RunCase(const Case& c)
{
    SCOPED_TRACE(c.label);
    const test_support::ScratchFolder folder;
    test_support::Put(folder.path(), c.before);

    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, {}};
    context.outIsTerminal = c.terminal;
    if (c.beforeRename)
        context.beforeRename = [&](const std::string& from, const std::string& to) {
            c.beforeRename(folder.path(), from, to);
        };
    const auto cwd = std::filesystem::current_path();

    const int status = RunCli(In(folder.path(), c.arguments), context);

    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(status, c.status) << "standard error:\n" << err.str();
    EXPECT_EQ(FolderContents(folder.path()), c.after.empty() ? c.before : c.after);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

inline void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        RunCase(c);
}

}  // namespace cli_testing
