#pragma once

#include <string_view>

namespace frw {

/// Writes one line to the log, at warning priority under the framework's tag.
void logLine(std::string_view message);

/// Logs a framework error: the signature of the function that failed, the message, a closing line.
void logError(std::string_view signature, std::string_view message);

}  // namespace frw
