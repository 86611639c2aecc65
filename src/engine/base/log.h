#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogPriority, std::string_view tag, std::string_view message)>;

/// Writes one entry to the sink: by default "W/tag: message" on the standard error output.
void log(LogPriority priority, std::string_view tag, std::string_view message);

/// Sends the log elsewhere, and gives back the sink that had it.
LogSink setLogSink(LogSink sink);

/// Says that a file, named with its kind ("image", "font"), is missing or damaged.
void logRefused(std::string_view kind, std::string_view path);

}  // namespace engine
