#include "game/screens/bonus/bonus_info.h"

#include "frw/dsp/screen.h"
#include "frw/text/manager.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr Point kOut{0, 480};
constexpr Point kIn{0, 0};
constexpr int kInstructions = 10104;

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
    const Size pixels = screenPixels();
    const float band = (pixels.height - 1.5f * pixels.width) * 0.5f;
    const float ratioY = frw::dsp::screen::getInstance()->getRatioPosition().y;
    const Size picture = picture_->size();
    const Size button = continue_->size();
    picture_->position({160, 485 - picture.height * 2 + band * 0.5f / ratioY + y});
    continue_->position({315 - button.width * 2, 475 - button.height * 2 + y});
    label_->position({160, picture_->position().y + 40});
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
