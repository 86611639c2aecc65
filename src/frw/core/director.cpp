/*
 * Holds the one director, drives the frame clock and switches scenes. An update sets the clock and
 * then moves the stored request one step on; onUpdate() follows unless that step switched the
 * scene. setNextScene() runs the first scene at once and stores later requests for switchScene(),
 * which finds the table row, clears old listeners and messages, creates the scene and hands it to
 * the engine with a transition. Pause and social events go out through callback channels.
 */
#include "frw/core/director.h"

#include "engine/director.h"
#include "engine/scheduler.h"
#include "frw/callback/manager.h"
#include "frw/core/scene.h"
#include "frw/core/transitions.h"
#include "frw/dsp/screen.h"
#include "frw/ipt/managerext.h"
#include "frw/message/manager.h"
#include "frw/res/font.h"
#include "frw/time/manager.h"

namespace frw::core {
namespace {

using Channel = callback::manager;
using TransitionType = director::TransitionType;

Ref<director>& instance() {
    // Immortal never destroys its value, so program exit does not release the director; only
    // destroy() or create() lets go of this reference.
    static Immortal<Ref<director>> held;
    return held.value;
}

TransitionType suitedToScreen(TransitionType type) {
    const bool turnsPage =
        type == TransitionType::PageTurnForwards || type == TransitionType::PageTurnBackwards;
    const dsp::screen* screen = dsp::screen::getInstance();
    // With the default isSD(), a page turn becomes a fade at 320 pixels wide and stays a page turn
    // at 640. Without a screen object the type is kept.
    return turnsPage && screen && screen->isSD() ? TransitionType::Fade : type;
}

}  // namespace

director::director(const char* /*name*/, const SceneDefinition* table)
    : table_(table), gestures_(make<ipt::managerext>()) {
    message::manager::initialize();
    engine::scheduler().everyFrame(*this, [this](float dt) { _update(dt); });
}

director::~director() {
    message::manager::finalize();
    ipt::managerext::enableAllGestures();
    time::manager::_time = time::manager::_dtime = 0;
}

void director::create(Ref<director> made) {
    instance() = std::move(made);
}

director* director::getInstance() {
    return instance().get();
}

void director::destroy(const SceneDefinition*) {
    instance().reset();
}

void director::setNextScene(std::string_view name, TransitionType type, float duration,
                            void* userData) {
    if (runningName_.empty()) return runFirstScene(name);
    request_ = {std::string(name), type, duration, userData};
    state_ = State::Requested;
}

void director::_update(float dt) {
    time::manager::_dtime = dt;
    // The clock adds up the full frame time; scene::_update() limits only its own copy.
    time::manager::_time += dt;
    if (!stepSwitch()) onUpdate(dt);
}

bool director::stepSwitch() {
    switch (state_) {
        case State::Requested: state_ = State::Pending; break;
        case State::Pending: state_ = State::Waiting; break;
        case State::Waiting:
            // A new director starts in Waiting with an empty request, and this test holds it
            // there.
            if (!request_.name.empty()) state_ = State::Due;
            break;
        case State::Due: return switchScene();
        case State::Switched:
            request_ = {.type = TransitionType::None};
            state_ = State::Idle;
            break;
        case State::Idle: break;
    }
    return false;
}

const SceneDefinition* director::findScene(std::string_view name) const {
    // The text is compared, not the pointer. The first row with the name decides, even if it has
    // no create function.
    for (const SceneDefinition* row = table_; row->name; ++row)
        if (row->name == name) return row->create ? row : nullptr;
    return nullptr;
}

Ref<scene> director::createScene(const SceneDefinition& definition) {
    // Clearing must come before create(), or listeners that the new scene adds while it is made
    // would be lost too.
    for (Channel* channel : {Channel::BeforeUpdate(), Channel::AfterUpdate(), Channel::TouchBegan(),
                             Channel::TouchMove(), Channel::TouchEnd(), Channel::TouchTap()})
        channel->clearListeners();
    message::manager::getInstance()->clear();
    onCallbackCleared();

    Ref<scene> made = definition.create();
    if (!made) made = make<scene>(definition.name);
    // running_ is weak, so until the engine has the scene it is the returned reference that keeps
    // it alive.
    running_ = made.get();
    runningName_ = definition.name;
    return made;
}

void director::runFirstScene(std::string_view name) {
    const SceneDefinition* definition = findScene(name);
    if (!definition) return;
    request_.type = TransitionType::None;
    // Set before the scene runs, so that a request made while it starts is not overwritten.
    state_ = State::Idle;
    engine::director().runWithScene(createScene(*definition));
}

bool director::switchScene() {
    const SceneDefinition* definition = findScene(request_.name);
    if (!definition) return false;
    // Before the scene is made, which may already ask for the next one.
    const Request request = request_;
    // A request made during createScene() puts the state back to Requested, which setting Switched
    // any later would undo.
    state_ = State::Switched;

    const Ref<scene> next = createScene(*definition);
    // The data arrives after construction: a scene can read it in initialize(), but not in its
    // constructor.
    next->setUserData(request.userData);
    // Stays on during the transition; scene::onEnterTransitionDidFinish() turns it off.
    engine::director().setDepthTest(true);
    engine::director().replaceScene(next,
                                    transitionOf(suitedToScreen(request.type), request.duration));
    return true;
}

void director::close() {
    engine::director().end();
}

int director::setFileTextInfo(Ref<res::font> label) {
    if (label) label->pop();
    return 0;
}

void director::Pause() {
    Channel::PauseOn()->run();
    engine::director().pause();
}

void director::Resume() {
    engine::director().resume();
    Channel::PauseOff()->run();
}

void director::OnSocialSystemConnected() {
    Channel::SocialConnected()->run();
}

void director::OnSocialSystemLeaderboardReportError(const char* first, const char* second,
                                                    int number) {
    // The values go onto the channel before run(), so that listeners find them there. A null
    // string is stored as an empty one, which keeps the second string in its place.
    Channel* channel = Channel::SocialLeaderboardReportError();
    channel->strings.emplace_back(first ? first : "");
    channel->strings.emplace_back(second ? second : "");
    channel->ints[0] = number;
    channel->run();
}

void director::OnSocialSystemLeaderboardRank(int rank) {
    Channel::SocialLeaderboardRequestRank()->ints[0] = rank;
    Channel::SocialLeaderboardRequestRank()->run();
}

void director::OnSocialSystemAchievementsEarnedError(const char* id) {
    Channel::SocialAchievementError()->strings.emplace_back(id ? id : "");
    Channel::SocialAchievementError()->run();
}

}  // namespace frw::core
