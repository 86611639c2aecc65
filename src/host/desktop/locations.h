#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/desktop/environment.h"

namespace desktop {

/// Where the game's files are.
struct Locations {
    std::filesystem::path package;
    std::filesystem::path home;

    /// The two directories of the player's files, each ending with "/".
    std::string cache() const;
    std::string store() const;
};

/// The program's own file, whatever the working directory.
std::filesystem::path executablePath();

/// The package beside the program, or nothing when it is not there.
std::optional<std::filesystem::path> packageBeside(const std::filesystem::path& executable);

/// `chosen` when it is not empty; else $XDG_DATA_HOME/vexoria, or ~/.local/share/vexoria when
/// that is unset or relative. Nothing when there is no home at all.
std::optional<std::filesystem::path> homeDirectory(const std::filesystem::path& chosen,
                                                   const Environment& environment);

}  // namespace desktop
