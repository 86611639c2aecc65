#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace drive {

class Session;

/// What `state` prints: the frame, the game's own readings, and the alerts and framework errors
/// so far.
nlohmann::json stateOf(const Session& session);

/// The value at `key` of a state: a name, or names and indices joined by dots, as "cars.0.laps".
/// Null when there is none.
nlohmann::json valueAt(const nlohmann::json& state, std::string_view key);

/// Whether the value reads as `text`: a string as it stands, anything else as JSON, numbers by
/// value (3 is 3.0).
bool matches(const nlohmann::json& value, std::string_view text);

}  // namespace drive
