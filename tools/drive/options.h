#pragma once

#include <span>
#include <string>
#include <variant>

#include "drive/session.h"
#include "host/desktop/options.h"

namespace drive {

struct Options {
    Session::Setup setup;
    /// A file, or "-" for the standard input.
    std::string script;
};

/// The arguments after the program's name. The package is the one beside the program unless
/// `--package` says otherwise, and is left empty when neither has one.
std::variant<Options, desktop::Finish> parseOptions(std::span<const std::string> arguments);

}  // namespace drive
