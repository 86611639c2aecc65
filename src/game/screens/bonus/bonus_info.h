#pragma once

#include <string_view>

#include "frw/math/path.h"
#include "frw/res/manager.h"
#include "frw/res/owned.h"
#include "game/race/widgets/message_button.h"

/// To the bonus game.
enum class BonusMessage : unsigned { InstructionsClosed };

constexpr std::string_view listenerName(BonusMessage) {
    return "BONUS";
}

class BonusInfoContinue : public MessageButton {
public:
    BonusInfoContinue();
};

/// The instructions of the bonus game, which slide up from the bottom of the screen.
class BonusInfo : public frw::res::manager {
public:
    BonusInfo();

    void show();
    /// The continue button is disabled at once; `done` is called when the panel is out.
    void hide(CallAction done = {});
    void update(float dt) override;
    /// Only `y` is used: how far below its resting place the panel stands.
    void position(float x, float y);

    BonusInfoContinue& continueButton() const { return *continue_; }

private:
    Owned<frw::res::sprite> picture_;
    Owned<BonusInfoContinue> continue_;
    Owned<frw::res::font> label_;
    frw::math::path<Point> slide_;
    bool slidingIn_ = false;
};
