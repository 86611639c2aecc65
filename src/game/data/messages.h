#pragma once

#include <string_view>

#include "frw/message/manager.h"

/// An enumeration of message ids that knows its receiver: `listenerName` is found beside it.
template <class Id>
concept Message = requires(Id id) {
    std::string_view(listenerName(id));
};

/// Queues a message for its listener: `send(GameMessage::LapTime, seconds)`.
template <Message Id, class... Values>
void send(Id id, Values... values) {
    frw::message::send(listenerName(id), id, values...);
}

/// To the race scene.
enum class GameMessage : unsigned {
    Continue,     ///< from the pre-race panel
    CarFinished,  ///< with the car
    Restart,
    RaceOver,
    Pause,
    Resume,
    ToMenu,
    RestartFromPause,
    LapUnderTarget,  ///< with the lap time
    LapTime,         ///< with the lap time
};

/// To the player's controls, from the on-screen buttons.
enum class PlayerMessage : unsigned { LeftDown, LeftUp, RightDown, RightUp, PedalDown, PedalUp };

constexpr std::string_view listenerName(GameMessage) {
    return "GAME";
}

constexpr std::string_view listenerName(PlayerMessage) {
    return "PLAYER";
}
