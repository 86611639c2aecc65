#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/geometry.h"

namespace desktop {

/// What the player can choose on the command line.
struct Options {
    engine::Size surface{640, 960};
    /// As "pt" or "pt_BR"; empty to follow the locale.
    std::string language;
    /// Empty for the usual place.
    std::filesystem::path home;
};

/// The program has nothing more to do: it prints this and ends with this status.
struct Finish {
    int status = 0;
    std::string output;  // for the standard output
    std::string error;   // for the standard error, one line
};

/// Why a --size cannot be the game's screen, as "960x640 is wider than 3:4: ..."; empty when it
/// can.
std::string whyNoSurface(std::string_view text);
/// The screen that a --size gives, when it can be one.
std::optional<engine::Size> surfaceSize(std::string_view text);

/// The arguments after the program's name.
std::variant<Options, Finish> parseOptions(std::span<const std::string> arguments);

}  // namespace desktop
