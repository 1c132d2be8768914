// SPDX-License-Identifier: MIT
#include "import/leftovers.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "import/system.h"

namespace importing {

namespace {

// TemporaryName writes these and ProcessOf looks for them. If they change, files left under the
// old pattern are no longer found.
constexpr std::string_view kPrefix = ".quellmir-import-";
constexpr std::string_view kSuffix = ".tmp";

// The process id in a temporary name of ours, or empty.
std::optional<unsigned long> ProcessOf(std::string_view name)
{
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return std::nullopt;
    // Prefix and suffix cannot overlap, so the length never goes below zero.
    // ".quellmir-import-4711-0.tmp" leaves "4711-0", which gives process 4711.
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const std::size_t dash = name.find('-');
    unsigned long id = 0;
    unsigned long number = 0;
    const auto all = [](std::string_view digits, unsigned long& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character that is no digit, so the end is checked too:
        // "12x" fails, as do an empty part and an overflow.
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    if (dash == std::string_view::npos || !all(name.substr(0, dash), id) || !all(name.substr(dash + 1), number))
        return std::nullopt;
    return id;
}

}  // namespace

std::string TemporaryName(unsigned long processId, unsigned long number)
{
    return std::string(kPrefix) + std::to_string(processId) + "-" + std::to_string(number) + std::string(kSuffix);
}

void RemoveLeftovers(const std::string& folder)
{
    namespace fs = std::filesystem;
    // An error ends the scan quietly; leftovers do not stop an import.
    std::error_code error;
    const fs::path root = folder.empty() ? fs::path(".") : system::PathOf(folder);
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = system::NameOf(it->path().filename());
        const std::optional<unsigned long> id = ProcessOf(name);
        // Files with this process's id are spared, since another import in it may still be using
        // them.
        if (id && *id != system::ProcessId() && !system::ProcessRunning(*id))
            system::RemoveFile(folder.empty() ? name : folder + "/" + name);
    }
}

}  // namespace importing
