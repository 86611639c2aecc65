#pragma once

#include <string_view>

#include "frw/math/path.h"
#include "frw/res/manager.h"
#include "frw/res/owned.h"
#include "game/race/widgets/message_button.h"

/// A panel that slides up from the bottom of the screen with a text and a button to go on: the
/// briefing before a race, and the instructions of the bonus game.
class BriefingPanel : public frw::res::manager {
public:
    /// Slides in. The button answers once the panel is up.
    void show();
    /// Slides out, and calls `done` when it is gone. The button is disabled at once.
    void hide(CallAction done = {});
    void update(float dt) override;
    /// Lays the panel out this far below its resting place; only `y` counts.
    using manager::position;
    void position(Point offset) override;

    const frw::res::font& label() const { return *label_; }

protected:
    /// The panel takes the button, which stays disabled until the panel is up.
    BriefingPanel(std::string_view layer, Ref<PixelButton> button, std::string_view text,
                  float textScale);

    PixelButton& button() const { return *continue_; }

private:
    static constexpr Point kDown{0, 480};
    static constexpr Point kUp{0, 0};

    Owned<frw::res::sprite> picture_;
    Owned<PixelButton> continue_;
    Owned<frw::res::font> label_;
    frw::math::path<Point> slide_;
    bool showing_ = false;
};
