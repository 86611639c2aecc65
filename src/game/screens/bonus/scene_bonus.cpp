/*
 * Runs a bonus game in which a tap must stop a moving arrow on a randomly placed zone. state_
 * leads from the instructions to the sweep, then through a jump or a sad animation to a popup, and
 * at last out of the scene. It decides which taps and messages count and which part update moves.
 * The steps in between are chained by callbacks: the end of an animation path opens the popup, and
 * the end of the popup's fade allows the player to leave.
 */
#include "game/screens/bonus/scene_bonus.h"

#include <cmath>

#include "frw/core/director.h"
#include "frw/math/random.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/screens/race/returned_from_race.h"
#include "game/screens/widgets/stretched_layout.h"

using frw::core::director;

namespace {

constexpr Point kBarAt{250, 190};
constexpr float kTravelX = 247;
constexpr float kJump = 100;
constexpr float kJumpTime = 0.8f;
constexpr float kResultFade = 0.5f;
constexpr float kResultDelay = 1.5f;
constexpr int kSuccessTitle = 10100;
constexpr int kSuccessLine = 10101;
constexpr int kFailureTitle = 10102;
constexpr int kFailureLine = 10103;
// Drawing depths in the scene, from the back.
constexpr int kGameDepth = 10;
constexpr int kResultDepth = 50;
constexpr int kInfoDepth = 60;
constexpr int kScanlinesDepth = 100;

template <class Member>
CallAction call(SceneBonus* scene, Member member) {
    return director::createCallbackWithoutAutorelease(scene, member);
}

}  // namespace

SceneBonus::~SceneBonus() = default;

Ref<frw::core::scene> SceneBonus::createit_() {
    return make<SceneBonus>("SceneBonus");
}

void SceneBonus::initialize() {
    // Must equal the listenerName of BonusMessage, or the continue button's message would not
    // arrive here.
    registration_ = {"BONUS", *this};
    batch_ = make<frw::res::managerBatch>("vexoria_bonus.png");
    layer_ = make<frw::res::manager>("Sprite layer");
    layer_->push(batch_.get());

    // These sprites get no layer of their own: the batch holds them, and it is the batch that was
    // pushed into the layer.
    const auto inBatch = [this](std::string_view frame, float priority, Point at) {
        Owned<frw::res::sprite> made =
            pixelSprite(frame, {.at = at, .priority = priority, .stretched = true});
        batch_->push(made.get());
        return made;
    };
    set_ = inBatch("Set", kPriorityLow, {160, 240});
    driver_ = inBatch("Driver_IdleFrame1", kPriorityNormal, {160, 210});
    driver_->addAnimationFromPlist("idle", "animations/player_idle.plist");
    driver_->addAnimationFromPlist("jump", "animations/player_happy.plist");
    driver_->addAnimationFromPlist("sad", "animations/player_sad.plist");
    driver_->playAnimation("idle", kLoop);
    bar_ = inBatch("Bar", kPriorityNormal + 1, kBarAt);
    zone_ = inBatch("Correct", kPriorityNormal + 2, kBarAt);
    arrow_ = inBatch("Arrow", kPriorityNormal + 3, kBarAt);

    if (gameData().oldTV) push(scanlines_.emplace(true).layer(), kScanlinesDepth);

    // Needs the bar, zone and arrow for their sizes, and sets the limits that setCursor reads
    // below.
    layOutTravel();
    push(layer_.get(), kGameDepth);

    startSweep();
    // The lower end, where the sweep begins, so the arrow does not jump on the first frame.
    setCursor(1);

    buildResults();
    taps_ = {*this, {frw::callback::manager::TouchTap()}};
    info_ = make<BonusInfo>();
    push(info_.get(), kInfoDepth);
}

void SceneBonus::layOutTravel() {
    // The zone lies anywhere on the bar; the arrow's travel reaches a little past both ends.
    // They are measured on the pictures, which keep their shape on a screen of any height.
    const float barHeight = frameSize(*bar_).height;
    const float zoneHeight = frameSize(*zone_).height;
    const float arrowHeight = frameSize(*arrow_).height;
    // Twice a frame's height is half of it as drawn, so the zone's centre stays within the bar
    // less half a zone. With a bar of 60 and a zone of 10 it may lie 120 - 20 - 4 = 96 above the
    // middle and 90 below, before the conversion by inStretchedLayout.
    upper_ = {kTravelX, kBarAt.y - inStretchedLayout(2 * barHeight - 2 * zoneHeight - 4)};
    lower_ = {kTravelX, kBarAt.y + inStretchedLayout(2 * barHeight - 2 * zoneHeight - 10)};
    zone_->position({kTravelX, frw::math::random::Range(upper_.y, lower_.y)});
    // The same two limits now become the arrow's. This has to follow the draw of the zone's place,
    // which would otherwise reach past the bar. An arrow height of 8 adds 2 * 8 - 6 = 10 at each
    // end.
    upper_.y -= inStretchedLayout(2 * arrowHeight - 6);
    lower_.y += inStretchedLayout(2 * arrowHeight - 6);
}

void SceneBonus::buildResults() {
    failure_ = make<frw::res::menuPopup>("FAILED POPUP");
    success_ = make<frw::res::menuPopup>("SUCCESS POPUP");
    for (frw::res::menuPopup* popup : {failure_.get(), success_.get()}) {
        popup->background().centred = true;
        popup->background().ratioPositioning = false;
        popup->background().position({160, 240});
    }
    // One title and one line serve both popups; showResult pushes them into the one that is
    // needed.
    title_ = pixelLabel("", {.at = {160, 150}, .stretched = true});
    line_ = pixelLabel("", {.at = {160, 200}, .scale = 3.2f, .stretched = true});
    success_->hideAtOnce();
    failure_->hideAtOnce();
    push(success_.get(), kResultDepth);
    push(failure_.get(), kResultDepth);
}

// The panel waits for the end of the transition, and the game in turn for the panel to be closed.
void SceneBonus::transitionFinish() {
    play(Sound::ChickenMusic);
    info_->show();
}

void SceneBonus::finalize() {
    // Messages and taps are cut off first, so that none reaches a scene whose parts are already
    // gone.
    registration_.reset();
    taps_.reset();
    stop(Sound::ChickenMusic);
    for (Owned<frw::res::sprite>* part : {&set_, &arrow_, &bar_, &zone_, &driver_}) part->reset();
    title_.reset();
    line_.reset();
    scanlines_.reset();
    layer_.reset();
    batch_.reset();
    for (Owned<frw::res::menuPopup>* popup : {&success_, &failure_}) {
        // A fade still under way would otherwise keep a callback into this scene.
        if (*popup) (*popup)->stopAllPaths();
        popup->reset();
    }
    info_.reset();
}

void SceneBonus::update(float dt) {
    layer_->update(dt);
    info_->update(dt);
    // A popup moves only in its own state, so showResult has no visible effect unless the state
    // was set before it.
    switch (state_) {
        case State::Sweeping: updateCursor(dt); break;
        case State::SuccessAppearing: success_->update(dt); break;
        case State::FailureAppearing: failure_->update(dt); break;
        default: break;
    }
}

void SceneBonus::startSweep() {
    // Each sweep down, up and down again at a speed of its own.
    travel_.start({1.0f, 0.0f, 1.0f}, frw::math::random::Float() + 1);
}

void SceneBonus::updateCursor(float dt) {
    if (travel_.done()) return;
    setCursor(travel_.update(dt));
    // Starts again in the same frame, after the final value has been shown.
    if (travel_.done()) startSweep();
}

// With limits at 100 and 300, a value of 0.25 puts the arrow at 100 + 200 * 0.25 = 150. Half its
// drawn width is added to x, so that its edge and not its centre stands at kTravelX.
void SceneBonus::setCursor(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    arrow_->position(
        {upper_.x + 2 * frameSize(*arrow_).width, upper_.y + (lower_.y - upper_.y) * v});
}

void SceneBonus::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    // The state test makes a second press do nothing while the panel is on its way out.
    if (BonusMessage{id} != BonusMessage::InstructionsClosed || state_ != State::Instructions)
        return;
    state_ = State::Sweeping;
    info_->hide();
}

// Only the arrow's centre counts. A zone height of 12 allows 2 * 12 = 24 units to either side,
// limit included, converted for the screen as the travel was.
bool SceneBonus::arrowOnZone() const {
    const float distance = std::abs(zone_->position().y - arrow_->position().y);
    // Half the zone as it is drawn.
    return distance <= inStretchedLayout(2 * frameSize(*zone_).height);
}

// A tap counts during the sweep and once the result is fully shown. In between it is ignored, so
// one attempt cannot be judged twice.
void SceneBonus::onCallback(frw::callback::manager* channel) {
    if (channel != frw::callback::manager::TouchTap()) return;
    if (state_ == State::Sweeping) {
        if (arrowOnZone()) {
            play(Sound::BonusSuccess);
            correct();
        } else {
            play(Sound::BonusFailed);
            wrong();
        }
    } else if (state_ == State::ResultShown) {
        // Set at once, so that another tap during the fade does not ask for the next scene again.
        state_ = State::Leaving;
        stop(Sound::ChickenMusic);
        stop(Sound::GoldCupWin);
        stop(Sound::RaceLost);
        director::getInstance()->setNextScene("SceneFakeToMenu", director::TransitionType::Fade, 1,
                                              returnedFromRace);
        play(Sound::Tap);
    }
}

void SceneBonus::correct() {
    // Leaving the sweep also stops the arrow where it was hit.
    state_ = State::Jumping;
    playerJump();
}

void SceneBonus::playerJump() {
    const Point from = driver_->position();
    // Up by 100 units, from 210 to 110, as y grows downwards. The end of the move, not of the
    // animation, opens the popup.
    driver_->tweenPosition(from, from - Point{0, kJump}, kJumpTime, kOnce,
                           call(this, &SceneBonus::endSeqSuccess));
    driver_->playAnimation("jump", kOnce);
}

void SceneBonus::endSeqSuccess() {
    state_ = State::SuccessAppearing;
    showResult(*success_, kSuccessTitle, kSuccessLine);
    // The prize is saved at once, so that the menu's own loading of the save files keeps it.
    GameData& data = gameData();
    data.totalScore += kPrize;
    data.save();
    play(Sound::Crowd);
}

void SceneBonus::wrong() {
    state_ = State::Sad;
    driver_->playAnimation("sad", kOnce);
    // The opacity goes from 1 to 1, so nothing changes on screen: the path is a timer that leaves
    // the sad animation time to be seen before endSeqWrong.
    driver_->pathAlpha({1, 1}, 1, kOnce, call(this, &SceneBonus::endSeqWrong), 1);
}

void SceneBonus::endSeqWrong() {
    state_ = State::FailureAppearing;
    showResult(*failure_, kFailureTitle, kFailureLine);
}

void SceneBonus::showResult(frw::res::menuPopup& popup, int title, int line) {
    title_->text(frw::text::get(title));
    line_->text(frw::text::get(line));
    popup.push(title_.get());
    popup.push(line_.get());
    // Hidden again after the labels went in, so that they fade in together with the popup.
    popup.hideAtOnce();
    popup.show(kResultFade, call(this, &SceneBonus::resultShowed), kResultDelay);
}

// The state still tells success from failure here, so the sound is chosen before it is
// overwritten.
void SceneBonus::resultShowed() {
    if (state_ == State::SuccessAppearing) play(Sound::GoldCupWin);
    if (state_ == State::FailureAppearing) play(Sound::RaceLost);
    state_ = State::ResultShown;
}
