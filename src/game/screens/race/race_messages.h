#pragma once

#include <string_view>

#include "game/data/messages.h"

/// From the pause popup's buttons to the popup itself.
enum class PauseMessage : unsigned {
    Resume = 1,
    Restart,
    ExitAsked,
    ExitConfirmed,
    ExitCancelled,
};

/// From the buttons under the standings.
enum class EndGridMessage : unsigned { Restart, Menu, Share };

/// From the buttons of the cone, chicken and attack results.
enum class EndPrecisionMessage : unsigned { Restart, Menu, Share };

constexpr std::string_view listenerName(PauseMessage) {
    return "PAUSE";
}

constexpr std::string_view listenerName(EndGridMessage) {
    return "ENDGRID";
}

constexpr std::string_view listenerName(EndPrecisionMessage) {
    return "ENDPRECISION";
}
