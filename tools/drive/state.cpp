/*
 * Gathers the game's and the session's readings into one JSON object, in which valueAt finds a
 * value by its dotted key and matches compares that value with text.
 */
#include "drive/state.h"

#include "drive/game.h"
#include "drive/session.h"

namespace drive {
namespace {

using nlohmann::json;

// An absent number becomes JSON null, so its key stays in the object.
json optional(const std::optional<int>& value) {
    return value ? json(*value) : json();
}

}  // namespace

json stateOf(const Session& session) {
    const GameReading game = readGame();
    json cars = json::array();
    for (const CarReading& car : game.cars)
        cars.push_back({{"x", car.x},
                        {"y", car.y},
                        {"speed", car.speed},
                        {"laps", car.laps},
                        {"place", optional(car.place)},
                        {"player", car.player}});
    return {{"frame", session.frame()},
            {"scene", game.scene},
            {"sceneState", optional(game.sceneState)},
            {"score", game.score},
            {"pendingScore", game.pendingScore},
            {"golds", game.golds},
            {"offered", readArcade().offered},
            {"bonusOnZone", game.bonusOnZone},
            {"alerts", session.alerts()},
            {"errors", session.errors()},
            {"cars", std::move(cars)}};
}

json valueAt(const json& state, std::string_view key) {
    // Builds a JSON pointer: "cars.0.laps" becomes "/cars/0/laps". A missing name or an index past
    // the end throws inside at(), and that is turned into null.
    std::string pointer = "/";
    for (const char c : key) pointer += c == '.' ? '/' : c;
    try {
        return state.at(json::json_pointer(pointer));
    } catch (const json::exception&) {
        return nullptr;
    }
}

bool matches(const json& value, std::string_view text) {
    if (value.is_string()) return value.get<std::string>() == text;
    // Parsed with exceptions off: text that is not JSON is discarded and matches nothing but an
    // equal string.
    const json parsed = json::parse(text, nullptr, false);
    return !parsed.is_discarded() && value == parsed;
}

}  // namespace drive
