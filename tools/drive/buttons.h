#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace drive {

/// A button of the running scene, as a player sees it.
struct ShownButton {
    std::string frame;
    /// Its centre, in the view points of touches.
    engine::Point centre;
    bool enabled = false;
};

/// The buttons of the running scene that are shown, in drawing order. A button is hidden when it
/// or any node above it is.
std::vector<ShownButton> shownButtons();

/// The centre of the first visible, enabled button that shows that sprite frame.
std::optional<engine::Point> findButton(std::string_view frame);

}  // namespace drive
