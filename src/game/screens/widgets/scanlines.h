#pragma once

#include "frw/res/manager.h"
#include "frw/res/owned.h"
#include "frw/res/sprite.h"

/// The old television's lines over the whole screen, in a layer of their own that the scene
/// pushes at its own depth. The options turn them on and off.
class Scanlines {
public:
    explicit Scanlines(bool shown);

    /// Lays the lines over the screen, or takes them away.
    void show(bool shown);
    frw::res::manager* layer() const { return layer_.get(); }

private:
    Owned<frw::res::manager> layer_;
    Owned<frw::res::sprite> picture_;
    bool shown_ = false;
};
