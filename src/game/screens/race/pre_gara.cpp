#include "game/screens/race/pre_gara.h"

#include "engine/device.h"
#include "frw/dsp/screen.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kLabelScale = 2.4f;
constexpr float kLabelWidth = 290;
constexpr float kLabelBelowPicture = 40;

enum BriefingText : unsigned {
    kRaceBriefing = 9007,
    kEnduranceBriefing = 9008,
    kHeadToHeadBriefing = 9009,
    kAttackBriefing = 9010,
    kConesBriefing = 9011,
    kChickensBriefing = 9012,
    kTimeAttackBriefing = 9013,
};

/// Empty for the types that have no briefing, and for a mission whose data is too short.
std::string briefing(const RaceProperties& race) {
    const auto text = [](BriefingText id) { return frw::text::get(id); };
    switch (race.type) {
        case RaceType::Race: return text(kRaceBriefing);
        case RaceType::Endurance: return text(kEnduranceBriefing);
        case RaceType::HeadToHead: return text(kHeadToHeadBriefing);
        case RaceType::Attack:
            return text(gameData().inTimeAttack() ? kTimeAttackBriefing : kAttackBriefing);
        case RaceType::Precision:
        case RaceType::Chicken: {
            const std::optional<Mission> mission = race.mission();
            if (!mission) {
                engine::messageBox("Script Error! il parametro data non e' corretto!",
                                   "RACE PRECISION");
                return {};
            }
            const bool cones = race.type == RaceType::Precision;
            return frw::text::format(text(cones ? kConesBriefing : kChickensBriefing),
                                     mission->hitsNeeded);
        }
        default: return {};
    }
}

}  // namespace

PreGaraContinue::PreGaraContinue()
    : PixelButton("PULSANTE continue pregara", "Key_Right", {.stretched = true}) {}

void PreGaraContinue::onPressed() {
    send(GameMessage::Continue);
    stop(Sound::GridMusic);
}

PreGara::PreGara(const RaceProperties& race) : manager("Pre Gara Layer") {
    picture_ = pixelSprite("RaceInfo", {.in = this, .stretched = true});
    continue_ = make<PreGaraContinue>();
    continue_->disable();
    push(continue_.get());
    label_ =
        pixelLabel(briefing(race),
                   {.in = this, .scale = kLabelScale, .stretched = true, .width = kLabelWidth});
    position(kDown);
}

void PreGara::position(Point offset) {
    // The panel is laid out stretched over the screen, while its pictures keep their shape: a
    // height in design units is this many units of the stretched layout.
    const auto& screen = *frw::dsp::screen::getInstance();
    const float k = screen.getRatioPosition().y * 480 / static_cast<float>(screen.height());
    const float y = offset.y;
    const Size picture = frameSize(*picture_);
    picture_->position(160, 485 - picture.height * 2 * k + y);
    const Size button = frameSize(*continue_);
    continue_->position(315 - button.width * 2, 475 - button.height * 2 * k + y);
    label_->position(160, picture_->position().y + kLabelBelowPicture * k);
}

void PreGara::show() {
    showing_ = true;
    slide_.start({kDown, kUp}, kSlideTime);
}

void PreGara::hide(CallAction done) {
    showing_ = false;
    continue_->disable();
    continue_->stopAllPaths();
    slide_.start({kUp, kDown}, kSlideTime);
    slide_.setFuncEnd(std::move(done));
}

void PreGara::update(float dt) {
    manager::update(dt);
    if (!slide_.isRunning()) return;
    const Point at = slide_.update(dt);
    position(at);
    if (slide_.isRunning() || !showing_) return;
    continue_->enable();
    continue_->pathColor({kUntinted, {0.8f, 0.8f, 0.8f, 1}, kUntinted}, 1, kLoop);
}
