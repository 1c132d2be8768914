// SPDX-License-Identifier: MIT
#include "cli/filters.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace cli {

namespace {

// Turns the filter options into two separate selections: one made from file names alone, and a
// search that tests what the maps contain. Define hands the parser references to the members, so
// it has to run before parsing and the object must stay in place until parsing ends. The other
// methods read those members afterwards, taking an unset optional or an empty list as a filter
// that was not given.
bool Has(const std::vector<std::string>& values, const char* value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void Filters::Define(CLI::App& command)
{
    command.add_option("--name", name_, "Maps whose name matches the wildcard PATTERN, ignoring case")
        ->option_text("PATTERN");
    // The transform replaces each value with the spelling in its list, so "Snow,INTERIOR" is
    // stored as "snow" and "interior". Search compares exactly and relies on that.
    command.add_option("--terrain", terrains_, "Maps of these terrains, from temperate, snow, interior")
        ->delimiter(',')
        ->transform(CLI::IsMember({"temperate", "snow", "interior"}, CLI::ignore_case))
        ->option_text("LIST");
    command.add_option("--size", sizes_, "Maps of these sizes, from small, medium-tall, medium-wide, large, huge")
        ->delimiter(',')
        ->transform(CLI::IsMember({"small", "medium-tall", "medium-wide", "large", "huge"}, CLI::ignore_case))
        ->option_text("LIST");
    command.add_option("--status", status_, "Maps of this status, by their file names")
        ->transform(CLI::IsMember({"enabled", "disabled"}, CLI::ignore_case))
        ->option_text("enabled|disabled");
}

bool Filters::Any() const
{
    return ReadsMaps() || status_;
}

bool Filters::ReadsMaps() const
{
    return name_ || !terrains_.empty() || !sizes_.empty();
}

std::vector<maps::MapEntry> Filters::ByStatus(std::vector<maps::MapEntry> listing) const
{
    if (!status_)
        return listing;
    // Everything but "enabled" counts as disabled here, which holds because Define admits just
    // these two words in lower case.
    const maps::MapStatus wanted = *status_ == "enabled" ? maps::MapStatus::Enabled : maps::MapStatus::Disabled;
    std::erase_if(listing, [&](const maps::MapEntry& entry) { return maps::StatusOf(entry.fileName) != wanted; });
    return listing;
}

maps::MapSearch Filters::Search() const
{
    maps::MapSearch search;
    // The tests go by position: name, terrain, size.
    search.tests = {name_.has_value(), !terrains_.empty(), !sizes_.empty()};
    maps::SearchCriteria& criteria = search.criteria;
    if (name_)
        criteria.namePattern = maps::PatternFromUtf8(*name_);
    // Every flag of a given group is assigned, so "--terrain snow" yields false, true, false
    // whatever the defaults were.
    if (!terrains_.empty()) {
        criteria.temperate = Has(terrains_, "temperate");
        criteria.snow = Has(terrains_, "snow");
        criteria.interior = Has(terrains_, "interior");
    }
    if (!sizes_.empty()) {
        criteria.small = Has(sizes_, "small");
        criteria.mediumTall = Has(sizes_, "medium-tall");
        criteria.mediumWide = Has(sizes_, "medium-wide");
        criteria.large = Has(sizes_, "large");
        criteria.huge = Has(sizes_, "huge");
    }
    return search;
}

}  // namespace cli
