#pragma once

#include "frw/math/path.h"
#include "frw/res/manager.h"
#include "game/data/race_properties.h"
#include "game/race/widgets/message_button.h"

/// Goes on from the briefing to the race.
class PreGaraContinue : public PixelButton {
public:
    PreGaraContinue();

protected:
    void onPressed() override;
};

/// The briefing before a race: a panel that slides up from the bottom with what the race asks
/// for, and a button to go on.
class PreGara : public frw::res::manager {
public:
    explicit PreGara(const RaceProperties& race);

    /// Slides in. The button answers once the panel is up.
    void show();
    /// Slides out, and calls `done` when it is gone.
    void hide(CallAction done);
    void update(float dt) override;
    /// Lays the panel out this far below its resting place; only `y` counts.
    using manager::position;
    void position(Point offset) override;

    PreGaraContinue& continueButton() const { return *continue_; }
    const frw::res::font& label() const { return *label_; }

private:
    static constexpr Point kDown{0, 480};
    static constexpr Point kUp{0, 0};

    Owned<PreGaraContinue> continue_;
    Owned<frw::res::sprite> picture_;
    Owned<frw::res::font> label_;
    frw::math::path<Point> slide_;
    bool showing_ = false;
};
