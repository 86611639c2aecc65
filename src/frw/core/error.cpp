/*
 * Writes to the engine's log; an error takes three calls: a heading with the signature, the
 * message and a closing mark.
 */
#include "frw/core/error.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace frw {

void logLine(std::string_view message) {
    engine::log(engine::LogPriority::Warning, "QD", message);
}

void logError(std::string_view signature, std::string_view message) {
    logLine(fmt::format("<< {} -- NATIVE ERROR -- ", signature));
    logLine(message);
    logLine(">>\n\n");
}

}  // namespace frw
