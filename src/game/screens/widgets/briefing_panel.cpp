#include "game/screens/widgets/briefing_panel.h"

#include <algorithm>

#include "game/screens/widgets/stretched_layout.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kTextWidth = 290;
constexpr float kTextBelowPicture = 40;
/// The lowest that a text may reach, so that a long one does not run off the screen.
constexpr float kLowestText = 474;
constexpr RgbaF kPulseGrey{0.8f, 0.8f, 0.8f, 1};

}  // namespace

BriefingPanel::BriefingPanel(std::string_view layer, Ref<PixelButton> button, std::string_view text,
                             float textScale)
    : manager(layer), continue_(std::move(button)) {
    picture_ = pixelSprite("RaceInfo", {.in = this, .stretched = true});
    continue_->disable();
    push(continue_.get());
    label_ =
        pixelLabel(text, {.in = this, .scale = textScale, .stretched = true, .width = kTextWidth});
    position(kDown);
}

void BriefingPanel::position(Point offset) {
    // The panel keeps to the bottom edge, laid out over the screen's height, while its pictures
    // keep their shape. Lowered instead by a quarter of a tall screen's spare height, in design
    // units, it lost its foot and its last line below the bottom of a 720 x 1280 screen, and all
    // of its text below that of a 1080 x 2400 one; on 2:3 and wider screens the two agree.
    const float y = offset.y;
    const Size picture = frameSize(*picture_);
    picture_->position(160, 485 - inStretchedLayout(picture.height * 2) + y);
    const Size button = frameSize(*continue_);
    continue_->position(315 - button.width * 2, 475 - inStretchedLayout(button.height * 2) + y);
    const float halfText = inStretchedLayout(label_->size().height * label_->scale() / 2);
    label_->position(160, std::min(picture_->position().y + inStretchedLayout(kTextBelowPicture),
                                   kLowestText - halfText + y));
}

void BriefingPanel::show() {
    showing_ = true;
    slide_.start({kDown, kUp}, kSlideTime);
}

void BriefingPanel::hide(CallAction done) {
    showing_ = false;
    continue_->disable();
    continue_->stopAllPaths();
    slide_.start({kUp, kDown}, kSlideTime);
    slide_.setFuncEnd(std::move(done));
}

void BriefingPanel::update(float dt) {
    manager::update(dt);
    if (!slide_.isRunning()) return;
    position(slide_.update(dt));
    if (slide_.isRunning() || !showing_) return;
    continue_->enable();
    continue_->pathColor({kUntinted, kPulseGrey, kUntinted}, 1, kLoop);
}
