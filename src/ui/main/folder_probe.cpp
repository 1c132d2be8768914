// SPDX-License-Identifier: MIT
#include "main/folder_probe.h"

#include <sys/stat.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

ChangeStamp StampOf(const std::string& path)
{
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0)
        return {};
    const auto ns = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return {true, ns(status.st_mtim), ns(status.st_ctim), static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::uintmax_t>(status.st_ino)};
}

// The mount table writes space, tab, newline and backslash as octal escapes.
std::string Unescaped(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string_view::npos) {
                text += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

bool IsUnder(const std::string& path, const std::string& mountPoint)
{
    if (mountPoint == "/")
        return !path.empty() && path.front() == '/';
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

}  // namespace

FolderStamp ProbeFolder(const std::string& folder, const std::string& map)
{
    return {StampOf(folder), map.empty() ? ChangeStamp{} : StampOf(folder + "/" + map)};
}

std::string MountTypeOf(const std::string& folder)
{
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    std::string type;
    std::size_t longest = 0;
    while (std::getline(table, line)) {
        // ID parent major:minor root mount-point options [optional...] - type source super-options
        std::istringstream fields(line);
        std::array<std::string, 5> head;
        for (std::string& field : head)
            fields >> field;
        std::string field;
        while (fields >> field && field != "-") {
        }
        std::string fsType;
        fields >> fsType;
        const std::string mountPoint = Unescaped(head[4]);
        // A later mount on the same point covers the earlier one.
        if (!fsType.empty() && IsUnder(folder, mountPoint) && mountPoint.size() >= longest) {
            longest = mountPoint.size();
            type = fsType;
        }
    }
    return type;
}

bool NeedsPolling(const std::string& mountType)
{
    static constexpr std::array<std::string_view, 5> kNetwork{"nfs", "nfs4", "cifs", "smb3", "9p"};
    const std::string_view type = mountType;
    if (type == "fuse" || type.starts_with("fuse."))
        return true;
    for (const std::string_view network : kNetwork)
        if (type == network)
            return true;
    return false;
}
