// SPDX-License-Identifier: MIT
#include "cli/folder.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "cli/output.h"
#include "cli/system.h"

namespace cli {

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace

std::vector<maps::MapEntry> ListMaps()
{
    return maps::ListFolder(".").maps;
}

std::vector<maps::MapEntry> NamedMaps(const std::vector<maps::MapEntry>& listing,
                                      const std::vector<std::string>& names, Context& context, bool& partly)
{
    std::vector<maps::MapEntry> named;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        const auto listed = std::find_if(listing.begin(), listing.end(),
                                         [&](const maps::MapEntry& entry) { return entry.fileName == name; });
        if (listed == listing.end()) {
            Report(context, "\"" + name + "\" is not a map of this folder.");
            partly = true;
        } else if (seen.insert(name).second) {
            named.push_back(*listed);
        }
    }
    return named;
}

bool NameTaken(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(PathOf(to), error)))
        return false;
    return !(EqualIgnoringAsciiCase(from, to) && std::filesystem::equivalent(PathOf(from), PathOf(to), error));
}

bool HasMapExtension(std::string_view name)
{
    return name.size() >= 4 && (EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mpr") ||
                                EqualIgnoringAsciiCase(name.substr(name.size() - 4), ".mps"));
}

}  // namespace cli
