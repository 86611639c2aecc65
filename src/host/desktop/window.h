#pragma once

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/render/render_target.h"

struct SDL_Window;

namespace desktop {

/// A resizable window on the desktop with an OpenGL ES 2 context, that shows the surface as
/// large as it fits, with black bars where the proportions differ. It opens as a whole multiple
/// of the surface where the desktop has room, and at the surface's own size when SDL draws nowhere.
class Window {
public:
    /// Throws std::runtime_error, with a line to show the player, when there is no display.
    explicit Window(engine::Size surface);
    ~Window();

    /// In the units of the mouse's coordinates.
    engine::Size size() const;

    /// Draws the game, and the host's `overlay` over it, and shows that: straight into the window
    /// when it is the surface's size, or else into the surface, which is then scaled into the
    /// window.
    void present(engine::Node* overlay);

private:
    engine::Size drawableSize() const;

    engine::Size surface_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// The surface, made once the window is of another size.
    std::optional<engine::RenderTarget> picture_;
};

}  // namespace desktop
