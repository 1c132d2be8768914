// SPDX-License-Identifier: MIT
// import SOURCE... [--dry-run] [--keep-both] [--enabled|--disabled]; "-"
// for a pack on standard input.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/standard_input.h"
#include "import/import.h"

namespace cli {

namespace {

// Carries out the import command: it hands the sources to the core's ImportMaps, prints a line for
// each entry of the report and derives the exit status from the outcomes. Two directories matter:
// Define notes where the user stands, so it must run before -C is entered, and Run starts inside
// the maps folder and goes back there to resolve the sources. A "-" among the sources is replaced
// by the name a StandardInputSource gives, and texts that may carry that name pass through its
// Shown before they are printed.
constexpr const char* kStandardInput = "-";

class ImportCommand : public Command {
public:
    void Define(CLI::App& command) override
    {
        command.add_option("SOURCE", sources_, "Map files, folders and packs (zip, 7z, rar, tar); - for a pack on standard input")->required();
        command.add_flag("--dry-run", dryRun_, "Print what the import would do and change nothing");
        command.add_flag("--keep-both", keepBoth_, "Keep a map whose name is taken under a free name");
        auto* enabled = command.add_flag("--enabled", enabled_, "Import every map enabled");
        auto* disabled = command.add_flag("--disabled", disabled_, "Import every map disabled");
        // Giving both is a usage error at parsing, so at most one of the two status settings in
        // Run applies; with neither, the option's default stands.
        enabled->excludes(disabled);
        // Sources are named from where the user stands, before -C is entered.
        std::error_code ignored;
        // The error_code form does not throw: on failure the path is empty, and Run then stays in
        // the folder it was started in.
        base_ = std::filesystem::current_path(ignored);
    }

    int Run(Context& context) override
    {
        importing::ImportOptions options;
        options.dryRun = dryRun_;
        options.keepBoth = keepBoth_;
        if (enabled_)
            options.status = maps::MapStatus::Enabled;
        if (disabled_)
            options.status = maps::MapStatus::Disabled;
        importing::ImportReport report;
        std::unique_ptr<StandardInputSource> standardInput;
        // A copy, because the "-" in it is overwritten through the iterator below; nothing may be
        // added to or removed from it while that iterator is in use.
        std::vector<std::string> sources = sources_;
        const auto dash = std::find(sources.begin(), sources.end(), kStandardInput);
        if (dash != sources.end()) {
            if (std::count(sources.begin(), sources.end(), kStandardInput) > 1)
                throw NothingDone("Standard input (\"-\") is one source: name it once.");
            standardInput = std::make_unique<StandardInputSource>(context);
            *dash = standardInput->Name();
            if (standardInput->Piped())
                options.callersPipe = standardInput->Name();
        }
        const auto shown = [&standardInput](std::string text) {
            return standardInput ? standardInput->Shown(std::move(text)) : text;
        };
        try {
            // The maps folder is the one -C entered; the sources are named
            // from where the user stands, to which the command returns.
            const std::string folder = NameOf(std::filesystem::current_path());
            // The folder's full path has to be taken before this move, or it would name the user's
            // directory. Started in /home/u with -C maps, "pack.zip" is looked up in /home/u while
            // the folder stays /home/u/maps.
            if (!base_.empty())
                std::filesystem::current_path(base_);
            report = importing::ImportMaps(sources, folder, options);
        } catch (const importing::ImportError& error) {
            // A failed read of standard input is the truer cause, so it may throw first; if this
            // returns, the core's own message is used.
            if (standardInput)
                standardInput->ThrowReadError();
            throw NothingDone(shown(error.what()));
        } catch (const std::filesystem::filesystem_error& error) {
            throw NothingDone(std::string("Cannot import: ") + error.what() + ".");
        }
        bool partly = false;
        for (importing::EntryReport& entry : report.entries) {
            entry.source = shown(std::move(entry.source));
            entry.reason = shown(std::move(entry.reason));
            // A dry run reports the same outcome without touching the folder, so it must not set
            // the flag. It is set before the entry's line is written, so that an exception from
            // there on ends with exit 1, not 2.
            if (!dryRun_ && entry.outcome == importing::Outcome::Imported)
                context.renamed = true;
            // Only a conflict or a refusal makes the run partly done; a map already here counts as
            // done. A refusal is listed by its source, the others by the map's name.
            switch (entry.outcome) {
            case importing::Outcome::Imported:
                context.out << "+ " << Escaped(entry.name) << " (from " << Escaped(entry.source) << ")\n";
                break;
            case importing::Outcome::AlreadyHere:
                context.out << "= " << Escaped(entry.name) << '\n';
                break;
            case importing::Outcome::Conflict:
                context.out << "! " << Escaped(entry.name) << ": " << Escaped(entry.reason) << "; skipped (from "
                            << Escaped(entry.source) << ")\n";
                partly = true;
                break;
            case importing::Outcome::Refused:
                context.out << "! " << Escaped(entry.source) << ": " << Escaped(entry.reason) << '\n';
                partly = true;
                break;
            }
        }
        // Notes are told but leave the exit status alone, as do the two counts of passed-over
        // files below.
        for (const std::string& note : report.notes)
            Report(context, shown(note));
        // Nothing imported from a source is not "all done".
        for (const std::string& source : report.withoutMaps) {
            Report(context, "No map in \"" + shown(source) + "\": nothing was imported from it.");
            partly = true;
        }
        if (report.passedOver > 0)
            Report(context, GroupedDigits(report.passedOver) + (report.passedOver == 1 ? " file that is" : " files that are") +
                                " no map (read-me files, pictures) passed over.");
        if (report.notRegular > 0)
            Report(context, GroupedDigits(report.notRegular) +
                                (report.notRegular == 1 ? " link or other entry that is not a regular file"
                                                        : " links and other entries that are not regular files") +
                                " passed over.");
        return partly ? kPartlyDone : kDone;
    }

    // A dry run changes nothing, so it need not go on once its output is lost.
    bool Renames() const override { return !dryRun_; }

private:
    static std::string NameOf(const std::filesystem::path& path)
    {
        // u8string gives UTF-8 on every platform, where string() on Windows would use the ANSI
        // code page; the bytes are copied since char8_t text does not convert to std::string by
        // itself.
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
    std::vector<std::string> sources_;
    bool dryRun_ = false;
    bool keepBoth_ = false;
    bool enabled_ = false;
    bool disabled_ = false;
    // The user's directory as Define found it, empty when it could not be read.
    std::filesystem::path base_;
};

}  // namespace

std::unique_ptr<Command> MakeImportCommand()
{
    return std::make_unique<ImportCommand>();
}

}  // namespace cli
