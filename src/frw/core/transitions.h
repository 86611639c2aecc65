#pragma once

#include <optional>

#include "engine/scene/transition.h"
#include "frw/core/director.h"

namespace frw::core {

/// The engine's transition for a type of the director's; nothing for a type that means none.
std::optional<engine::Transition> transitionOf(director::TransitionType type, float duration);

/// Slides the outgoing scene off to the top left, uncovering the incoming one.
struct TransitionMoveOutTL {
    /// For `engine::Director::replaceScene`.
    static engine::Transition transitionWithDuration(float duration);
};

}  // namespace frw::core
