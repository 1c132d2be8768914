// SPDX-License-Identifier: MIT
#include <functional>
#include <set>

#include "maps/maps.h"

namespace maps {

namespace {

// Reads and writes the text of a set of maps, and plans the renames that would bring a folder's
// listing to such a set. ReadSetText gives the names that PlanSet and MatchesSet take, and SetText
// writes names in the form ReadSetText reads. Both PlanSet functions and MatchesSet share
// PlanSetWith and differ in the test they hand it for a rename that would replace something.
// Nothing is renamed here: a map whose status is not the wanted one goes into renames, blocked or
// enabledElsewhere, and names the listing lacks go into missing.
constexpr std::string_view kSavedFromMark = "# Maps folder: ";

// A line naming a map by its disabled name stands for its enabled name.
std::string EnabledName(const std::string& name)
{
    return IsMapFileName(name) ? NameForStatus(name, MapStatus::Enabled) : name;
}

using WouldReplace = std::function<bool(const std::string& from, const std::string& to)>;

SetPlan PlanSetWith(const std::vector<MapEntry>& listing, const std::vector<std::string>& names,
                    const WouldReplace& wouldReplace)
{
    std::set<std::string> wanted;
    for (const std::string& name : names)
        wanted.insert(EnabledName(name));
    // listed holds the names as the listing has them, enabledNames what each map is called when
    // enabled. The first tells whether an enabled file is there, the second whether the map is
    // there under either name.
    std::set<std::string> listed;
    std::set<std::string> enabledNames;
    for (const MapEntry& map : listing) {
        listed.insert(map.fileName);
        enabledNames.insert(NameForStatus(map.fileName, MapStatus::Enabled));
    }

    SetPlan plan;
    std::set<std::string> reported;
    // reported keeps a name that the set repeats from being listed as missing twice.
    for (const std::string& name : names)
        if (!enabledNames.contains(EnabledName(name)) && reported.insert(name).second)
            plan.missing.push_back(name);
    std::set<std::string> targets;
    for (const MapEntry& map : listing) {
        const std::string& from = map.fileName;
        const std::string enabledName = NameForStatus(from, MapStatus::Enabled);
        const bool isEnabled = StatusOf(from) == MapStatus::Enabled;
        const bool wantEnabled = wanted.contains(enabledName);
        if (isEnabled == wantEnabled)
            continue;
        // The map is wanted, but another listed file already has its enabled name, so this one
        // stays as it is.
        if (wantEnabled && listed.contains(enabledName)) {
            plan.enabledElsewhere.push_back({from, enabledName});
            continue;
        }
        const std::string to = NameForStatus(from, wantEnabled ? MapStatus::Enabled : MapStatus::Disabled);
        // Two maps may not get the same new name: the first in the listing takes it and the later
        // one is blocked. A name enters targets only if wouldReplace said no, as the || stops
        // there otherwise.
        if (wouldReplace(from, to) || !targets.insert(to).second) {
            plan.blocked.push_back({from, to});
            continue;
        }
        plan.renames.push_back({from, to});
        ++(wantEnabled ? plan.enabling : plan.disabling);
    }
    return plan;
}

}  // namespace

std::string QuotedStart(std::string_view text)
{
    constexpr std::size_t kLength = 64;
    if (text.size() <= kLength)
        return std::string(text);
    std::size_t cut = kLength;
    // Bytes 0x80 to 0xBF continue a UTF-8 character. With a two-byte character at 63 and 64, the
    // cut moves back from 64 to 63 and leaves it out whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// A name starting with # would be read back as a comment, so #1.mpr is written as ./#1.mpr.
std::string SetLine(std::string_view mapName)
{
    return (mapName.starts_with('#') ? "./" + std::string(mapName) : std::string(mapName)) + '\n';
}

// Names keep the order of their lines, repeats included. A line that is too long throws even if it
// is a comment, and then no set is returned.
SetFile ReadSetText(std::string_view text)
{
    SetFile set;
    std::size_t start = 0;
    for (std::size_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After a last line without a line feed, start lies one past the text's size, which ends
        // the loop.
        start = end + 1;
        // The CR of a CRLF line is no part of its length.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > kMaxSetLineBytes) {
            const std::string reason = "line " + std::to_string(number) +
                                       " is longer than 4,096 bytes, which no map's name is";
            // The line's start, for a message to quote; the line may be huge.
            throw MapError(reason, std::string(line.substr(0, 256)), reason);
        }
        if (number == 1 && line.starts_with(kSavedFromMark))
            set.savedFrom = std::string(line.substr(kSavedFromMark.size()));
        if (line.empty() || line.starts_with('#'))
            continue;
        // Taken off only after the test for comments, so that ./#1.mpr gives the name #1.mpr.
        if (line.starts_with("./"))
            line.remove_prefix(2);
        set.names.emplace_back(line);
    }
    return set;
}

std::string SetText(const std::vector<std::string>& enabledNames, const std::optional<std::string>& savedFrom,
                    std::vector<std::string>& leftOut)
{
    std::string text;
    // A folder whose path breaks the line is not named: the set still applies.
    if (savedFrom && savedFrom->find_first_of("\r\n") == std::string::npos)
        text = std::string(kSavedFromMark) + *savedFrom + '\n';
    for (const std::string& name : enabledNames) {
        // A line feed would split the name into two lines that read back as other names. leftOut
        // is added to, not emptied first.
        if (name.find('\n') != std::string::npos)
            leftOut.push_back(name);
        else
            text += SetLine(name);
    }
    return text;
}

SetPlan PlanSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names)
{
    return PlanSetWith(listing, names, [](const std::string& from, const std::string& to) {
        return RenameWouldReplace(from, to);
    });
}

bool MatchesSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names)
{
    // Any rename at all, possible or not, is a difference.
    return PlanSetWith(listing, names, [](const std::string&, const std::string&) { return false; }).Matches();
}


SetPlan PlanSet(const OpenFolder& folder, const std::vector<MapEntry>& listing, const std::vector<std::string>& names)
{
    return PlanSetWith(listing, names, [&folder](const std::string& from, const std::string& to) {
        return RenameWouldReplace(folder, from, to);
    });
}


}  // namespace maps
