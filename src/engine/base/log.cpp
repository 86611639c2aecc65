#include "engine/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void writeToStandardError(LogPriority priority, std::string_view tag, std::string_view message) {
    constexpr std::string_view kLetters = "DIWE";
    const char letter = kLetters[static_cast<size_t>(priority)];
    while (message.ends_with('\n')) message.remove_suffix(1);
    std::fputs(fmt::format("{}/{}: {}\n", letter, tag, message).c_str(), stderr);
}

LogSink& currentSink() {
    static LogSink sink = writeToStandardError;
    return sink;
}

}  // namespace

void log(LogPriority priority, std::string_view tag, std::string_view message) {
    currentSink()(priority, tag, message);
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void logRefused(std::string_view kind, std::string_view path) {
    log(LogPriority::Error, "engine", fmt::format("the {} {} is missing or damaged", kind, path));
}

}  // namespace engine
