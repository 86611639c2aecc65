#pragma once

#include <map>
#include <set>
#include <string>

#include "host/services/board.h"

namespace host::services {

/// The boards and the unlocked achievements, as one file of the store directory.
struct Store {
    std::map<std::string, Board> boards;
    std::set<std::string> achievements;

    /// Empty when the file is missing; what cannot be read is left out, with a log line.
    static Store read(const std::string& path);
    /// Replaces the file whole, so that a crash leaves the old one or the new one.
    bool write(const std::string& path) const;
};

}  // namespace host::services
