// SPDX-License-Identifier: MIT
// The failures of the core, told apart for the callers that word them.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace maps {

// Every failure of the core; what() names the file (or pattern) and the
// reason, and the parts are kept apart too, so that a caller words its own
// message without taking the text apart.
// What a failed call was doing, for callers that word the message in
// another language from file() and reason(); Other where the message holds
// more than those parts.
enum class MapFailure { Other, ReadMap, EnableMap, DisableMap, ListFolder, TakeSize, InvalidPattern };

class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    MapError(const std::string& message, std::string file, std::string reason,
             std::vector<std::string> leftUndone = {})
        : std::runtime_error(message), file_(std::move(file)), reason_(std::move(reason)),
          leftUndone_(std::move(leftUndone))
    {
    }
    MapError(MapFailure failure, const std::string& message, std::string file, std::string reason)
        : MapError(message, std::move(file), std::move(reason))
    {
        failure_ = failure;
    }
    MapFailure failure() const { return failure_; }
    // The file (or pattern) it is about; empty where the message names several.
    const std::string& file() const { return file_; }
    // Why, in words as the message has them ("the file does not exist"); empty where not kept apart.
    const std::string& reason() const { return reason_; }
    // The names a run could not give back: files left as another program
    // changed them, or under a name they did not have before.
    const std::vector<std::string>& leftUndone() const { return leftUndone_; }

private:
    std::string file_;
    std::string reason_;
    std::vector<std::string> leftUndone_;
    MapFailure failure_ = MapFailure::Other;
};

}  // namespace maps
