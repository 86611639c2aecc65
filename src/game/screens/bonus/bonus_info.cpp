#include "game/screens/bonus/bonus_info.h"

#include <algorithm>

#include "frw/text/manager.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr Point kOut{0, 480};
constexpr Point kIn{0, 0};
constexpr int kInstructions = 10104;
/// In design units, from the top.
constexpr float kLowestText = 474;

}  // namespace

BonusInfoContinue::BonusInfoContinue()
    : MessageButton("PULSANTE continue bonus info", "Key_Right", BonusMessage::InstructionsClosed,
                    {.stretched = true}) {}

BonusInfo::BonusInfo() : manager("Info bonus Layer") {
    picture_ = pixelSprite("RaceInfo", {.stretched = true});
    continue_ = make<BonusInfoContinue>();
    continue_->disable();
    label_ =
        pixelLabel(frw::text::get(kInstructions), {.scale = 2, .stretched = true, .width = 290});
    position(kOut.x, kOut.y);
    picture_->push(this);
    continue_->push(this);
    label_->push(this);
}

void BonusInfo::position(float /*x*/, float y) {
    // The panel keeps to the bottom edge by being stretched over the screen, so a tall screen's
    // band would push it off: it is not added.
    const Size picture = picture_->size();
    const Size button = continue_->size();
    picture_->position({160, 485 - picture.height * 2 + y});
    continue_->position({315 - button.width * 2, 475 - button.height * 2 + y});
    // Below the picture's middle, but never so low that a long text runs off the screen.
    const float halfText = label_->size().height * label_->scale() / 2;
    label_->position({160, std::min(picture_->position().y + 40, kLowestText - halfText + y)});
}

void BonusInfo::show() {
    slide_.start({kOut, kIn}, kSlideTime);
    slidingIn_ = true;
}

void BonusInfo::hide(CallAction done) {
    continue_->disable();
    slide_.start({kIn, kOut}, kSlideTime);
    slide_.setFuncEnd(std::move(done));
    slidingIn_ = false;
}

void BonusInfo::update(float dt) {
    manager::update(dt);
    if (!slide_.isRunning()) return;
    const Point at = slide_.update(dt);
    position(at.x, at.y);
    if (slide_.isRunning() || !slidingIn_) return;
    continue_->enable();
    continue_->pathColor({{1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}}, 1, kLoop);
}
