#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace desktop {

/// Reads the process's environment: a variable's value, empty when it is unset. Tests give one of
/// their own.
using Environment = std::function<std::string(std::string_view name)>;

Environment processEnvironment();

}  // namespace desktop
