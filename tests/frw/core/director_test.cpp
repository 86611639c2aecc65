/*
 * Runs the scene director over a small table of scenes that log their own life in a shared list,
 * and checks when a requested scene takes over, which hooks are called and what is dropped with
 * the old scene. A request made while a scene runs is carried out in the fourth step after it,
 * which is why so many steps are counted here. The table's fixture empties the list and counts the
 * director's frame hook; a fixture derived from it takes pictures part of the way through a
 * transition and compares their pixels.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/message/registration.h"
#include "frw/time/manager.h"
#include "support/framework_test.h"

namespace test {
namespace {

using frw::core::SceneDefinition;
using Channel = frw::callback::manager;
using Type = frw::core::director::TransitionType;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the scenes of the table below tell, in order.
std::vector<std::string> story;

/// Tells of its life, and fills the screen with a gradient of its own colour.
class Witness : public frw::core::scene {
public:
    // The blue channel climbs by 10 a pixel, from 0 to 230 over the 24 pixels, so no two pixels of
    // a scene are alike and a shifted picture differs from a still one. The sprite is anchored at
    // its corner and stretched to the window size.
    Witness(std::string_view name, engine::Rgba8 colour) : scene(name) {
        story.push_back(std::string(name) + " made");
        engine::Image image = solidImage(4, 6, colour);
        for (int i = 0; i < 24; ++i) image.pixels[i].b = static_cast<uint8_t>(i * 10);
        const auto sprite = make<engine::Sprite>();
        sprite->initWithTexture(make<engine::Texture>(image));
        sprite->setAnchorPoint({});
        sprite->setContentSize(engine::director().getWinSize());
        addChild(*sprite);
    }

    void update(float) override { ++updates; }
    int updates = 0;

protected:
    void initialize() override { tell("initialize"); }
    void transitionFinish() override { tell("transitionFinish"); }
    void transitionStart() override { tell("transitionStart"); }
    void finalize() override { tell("finalize"); }

private:
    void tell(std::string_view hook) { story.push_back(name() + ' ' + std::string(hook)); }
};

// A pointer given as a template argument must refer to an object of static storage and cannot be a
// string literal, so the names are arrays of their own. Each instance is a function without
// arguments that a table row can hold.
template <const char* Name, engine::Rgba8 Colour>
Ref<frw::core::scene> witness() {
    return make<Witness>(Name, Colour);
}

constexpr char kRed[] = "Red", kGreen[] = "Green", kBlue[] = "Blue", kBroken[] = "Broken";
// Broken has a name but no maker, and the second Blue would make a scene called Red, so the name
// of the running scene tells which row was used.
constexpr SceneDefinition kTable[] = {{kRed, witness<kRed, engine::Rgba8{200, 0, 0, 255}>},
                                      {kGreen, witness<kGreen, engine::Rgba8{0, 200, 0, 255}>},
                                      {kBroken, nullptr},
                                      {kBlue, witness<kBlue, engine::Rgba8{0, 0, 200, 255}>},
                                      {kBlue, witness<kRed, engine::Rgba8{200, 0, 0, 255}>},
                                      {}};

class SceneTable : public FrameworkTest {
protected:
    explicit SceneTable(Size surface = {640, 960}) : FrameworkTest(surface, kTable) {
        // The list is shared by all tests in the program, so lines of an earlier test must go
        // before a new one looks for its own.
        story.clear();
        director().everyFrame = [this](float) { ++directorUpdates_; };
    }

    Witness* running() { return static_cast<Witness*>(director().runningScene()); }

    /// Steps until the story has a new line, at most `frames` times; the steps it took.
    int stepsUntilToldOf(const std::string& line, int frames = 10, float dt = kFrame) {
        for (int steps = 1; steps <= frames; ++steps) {
            step(1, dt);
            // The whole list is searched, so a line that was there before counts after the first
            // step; clear the list or ask for a line not yet told. Zero means that the line did
            // not come.
            if (std::ranges::find(story, line) != story.end()) return steps;
        }
        return 0;
    }

    int directorUpdates_ = 0;
};

TEST_F(SceneTable, TheFirstRequestRunsAtOnceWithoutTransitionOrData) {
    int data = 0;
    director().setNextScene("Green", Type::Fade, 1, &data);
    // With no scene running, the hooks come before any step, and both the fade and the user data
    // are dropped.
    EXPECT_THAT(story, ElementsAre("Green made", "Green initialize", "Green transitionFinish"));
    EXPECT_EQ(director().runningSceneName(), "Green");
    EXPECT_EQ(running()->getUserData(), nullptr);
    EXPECT_FALSE(engine::director().isInTransition());
    step();
    EXPECT_EQ(running()->updates, 1);
    EXPECT_EQ(directorUpdates_, 1);
}

TEST_F(SceneTable, ARequestIsCarriedOutByTheFourthUpdateWhichSkipsTheFrameHook) {
    director().setNextScene("Red", Type::None);
    step(2);
    int data = 0;
    director().setNextScene("Green", Type::None, 0, &data);
    directorUpdates_ = 0;
    // Steps one to three call the frame hook; the fourth makes the scene instead, which leaves the
    // count at 3. Five more steps bring it to 8.
    EXPECT_EQ(stepsUntilToldOf("Green made"), 4);
    EXPECT_EQ(directorUpdates_, 3);
    EXPECT_EQ(running()->getUserData(), &data);
    step(5);
    EXPECT_EQ(directorUpdates_, 8);
}

TEST_F(SceneTable, ARequestFromASceneUpdateCountsFromTheNextFrame) {
    struct Asker : frw::callback::listener {
        void onCallback(Channel*) override {
            // Asks only once: a repeated request would start the count afresh in each frame, and
            // the switch would never come.
            if (!std::exchange(asked, true))
                frw::core::director::getInstance()->setNextScene("Green", Type::None);
        }
        bool asked = false;
    } asker;
    director().setNextScene("Red", Type::None);
    const frw::callback::Subscription hearing(asker, {Channel::AfterUpdate()});
    step();
    ASSERT_TRUE(asker.asked);
    EXPECT_EQ(stepsUntilToldOf("Green made"), 4);
}

TEST_F(SceneTable, ANewerRequestReplacesAPendingOneAndStartsTheCountAgain) {
    director().setNextScene("Red", Type::None);
    director().setNextScene("Green", Type::None);
    step(2);
    director().setNextScene("Blue", Type::None);
    // Green was already two steps on its way; Blue still takes four steps of its own, six in all.
    EXPECT_EQ(stepsUntilToldOf("Blue made"), 4);
    EXPECT_THAT(story, testing::Not(testing::Contains("Green made")));
    // Of two rows with one name, the first counts.
    EXPECT_EQ(running()->name(), "Blue");
}

TEST_F(SceneTable, AnUnknownNameKeepsTheSceneUntilAnotherRequest) {
    director().setNextScene("Red", Type::None);
    for (const char* name : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(name);
        director().setNextScene(name, Type::None);
        directorUpdates_ = 0;
        step(20);
        EXPECT_EQ(director().runningSceneName(), "Red");
        // A name that cannot be made costs no frame: the hook runs in all 20 steps, the fourth
        // included.
        EXPECT_EQ(directorUpdates_, 20);
    }
    director().setNextScene("Green", Type::None);
    EXPECT_EQ(stepsUntilToldOf("Green made"), 4);
}

TEST_F(SceneTable, NothingRunsWhenTheFirstNameIsUnknown) {
    director().setNextScene("Broken");
    step(5);
    EXPECT_EQ(director().runningScene(), nullptr);
    // The failed request left no scene running, so this one still counts as the first and runs at
    // once.
    director().setNextScene("Red");
    EXPECT_EQ(director().runningSceneName(), "Red");
}

TEST_F(SceneTable, ASwitchDropsTheSceneListenersAndMessagesOnly) {
    struct Ear : frw::callback::listener, frw::message::listener {
        void onCallback(Channel*) override {}
        void onMessage(unsigned id, frw::message::parameters*) override { heard.push_back(id); }
        std::vector<unsigned> heard;
    } ear;
    director().setNextScene("Red", Type::None);
    const std::vector perScene = {Channel::BeforeUpdate(), Channel::AfterUpdate(),
                                  Channel::TouchBegan(),   Channel::TouchMove(),
                                  Channel::TouchEnd(),     Channel::TouchTap()};
    const std::vector lasting = {Channel::TouchDoubleTap(), Channel::TouchLong(),
                                 Channel::PauseOn(), Channel::HttpRequestGET()};
    for (Channel* channel : perScene) *channel += &ear;
    for (Channel* channel : lasting) *channel += &ear;
    frw::message::manager* messages = frw::message::manager::getInstance();
    messages->registerListener("GAME", &ear);

    director().setNextScene("Green", Type::Fade, 1);
    step(3);
    // Sent while Red still runs, but the switch in the next step removes the listener, and the
    // message never reaches it.
    messages->sendMessage("GAME", 7);
    step();
    for (Channel* channel : perScene) EXPECT_FALSE(channel->hasListener(&ear));
    for (Channel* channel : lasting) EXPECT_TRUE(channel->hasListener(&ear));
    EXPECT_EQ(messages->findListener("GAME"), nullptr);
    step(40);
    EXPECT_THAT(ear.heard, IsEmpty());
    // These channels keep their listeners across a switch and still hold ear, a local, so it must
    // leave them before the test returns.
    for (Channel* channel : lasting) *channel -= &ear;
}

TEST_F(SceneTable, ATransitionRunsBothScenesAndCallsTheHooksInOrder) {
    director().setNextScene("Red", Type::None);
    // The reference keeps Red alive after the director lets it go, so its update count can still
    // be read.
    const Ref<Witness> red = running();
    director().setNextScene("Green", Type::Fade, 1);
    step(3);
    story.clear();
    step();
    EXPECT_THAT(story, ElementsAre("Green made", "Red transitionStart", "Green initialize"));
    story.clear();
    const int redUpdates = red->updates;
    // Four steps of 0.25 s fill the transition of 1 s, and both scenes are updated in each of
    // them.
    EXPECT_EQ(stepsUntilToldOf("Red finalize", 10, 0.25f), 4);
    EXPECT_THAT(story, ElementsAre("Red finalize", "Green transitionFinish"));
    EXPECT_EQ(running()->updates, 4);
    EXPECT_EQ(red->updates, redUpdates + 4);
}

TEST_F(SceneTable, WithoutTransitionTheOldSceneGoesBeforeTheNewOneComes) {
    // The types 38 and -1 name no transition and behave as None, even though a length of 1 s is
    // given.
    for (Type type : {Type::None, Type(38), Type(-1)}) {
        SCOPED_TRACE(static_cast<int>(type));
        director().setNextScene("Red", Type::None);
        step(5);
        story.clear();
        director().setNextScene("Blue", type, 1);
        step(4);
        EXPECT_THAT(story, ElementsAre("Blue made", "Red transitionStart", "Red finalize",
                                       "Blue initialize", "Blue transitionFinish"));
        EXPECT_FALSE(engine::director().isInTransition());
    }
}

TEST_F(SceneTable, EveryTypeFromOneToThirtySevenIsATransitionOfTheGivenLength) {
    director().setNextScene("Red", Type::None);
    for (int type = 1; type <= 37; ++type) {
        SCOPED_TRACE(type);
        // Odd types go to Green and even ones to Red, so each request asks for the scene that is
        // not running.
        director().setNextScene(type % 2 ? "Green" : "Red", Type(type), 0.5f);
        step(4);
        EXPECT_TRUE(engine::director().isInTransition());
        step(14);
        EXPECT_TRUE(engine::director().isInTransition());
        // The 14 frames before this fall short of 0.5 s; a step of 0.1 s carries the transition
        // past its end.
        step(1, 0.1f);
        EXPECT_FALSE(engine::director().isInTransition());
    }
}

TEST_F(SceneTable, TheFrameClockAddsUpTheFrameTimes) {
    for (float dt : {0.5f, 0.25f, 1.0f / 30}) step(1, dt);
    EXPECT_FLOAT_EQ(frw::time::manager::_time, 0.75f + 1.0f / 30);
    EXPECT_FLOAT_EQ(frw::time::manager::_dtime, 1.0f / 30);
}

TEST_F(SceneTable, PausingRaisesItsChannelsAroundTheEngine) {
    struct Ear : frw::callback::listener {
        void onCallback(Channel* channel) override {
            heard.push_back(channel == Channel::PauseOn() ? "on" : "off");
            // The engine is not paused in either call: PauseOn is raised before it pauses and
            // PauseOff after it has resumed.
            paused.push_back(engine::director().isPaused());
        }
        std::vector<std::string> heard;
        std::vector<bool> paused;
    } ear;
    const frw::callback::Subscription hearing(ear, {Channel::PauseOn(), Channel::PauseOff()});
    director().setNextScene("Red", Type::None);
    director().Pause();
    step(3);
    EXPECT_EQ(running()->updates, 0);
    director().Resume();
    step();
    EXPECT_EQ(running()->updates, 1);
    EXPECT_THAT(ear.heard, ElementsAre("on", "off"));
    EXPECT_THAT(ear.paused, ElementsAre(false, false));
}

/// A picture of a switch from red to green under way, 0.4 s into a transition of 1 s.
class TransitionPictures : public SceneTable {
protected:
    explicit TransitionPictures(Size surface = {64, 96}) : SceneTable(surface) {}

    // Brings back Red, starts the switch to Green in the fourth step and then takes the picture.
    // The last two steps of 1 s finish the transition, so the next call starts from a scene at
    // rest.
    engine::Image halfWay(Type type) {
        director().setNextScene("Red", Type::None);
        step(5);
        director().setNextScene("Green", type, 1);
        step(4);
        step(1, 0.4f);
        engine::Image picture = snapshot(fmt::format("switch-{}", static_cast<int>(type)));
        step(2, 1);
        return picture;
    }
};

class SmallScreenTransitions : public TransitionPictures {
protected:
    SmallScreenTransitions() : TransitionPictures({320, 480}) {}
};

TEST_F(TransitionPictures, SomeTypesShowTheSameTransition) {
    for (const auto& [type, same] : {std::pair{34, 8}, {35, 9}, {37, 2}}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(halfWay(Type(type)).pixels, halfWay(Type(same)).pixels);
    }
    const engine::Image fade = halfWay(Type::Fade);
    // Without this check, the equal pictures above could also mean that all types are drawn as
    // one.
    for (int type : {1, 8, 9, 15, 16, 33, 36}) EXPECT_NE(halfWay(Type(type)).pixels, fade.pixels);
}

TEST_F(SmallScreenTransitions, PageTurnsBecomeFades) {
    const engine::Image fade = halfWay(Type::Fade);
    EXPECT_EQ(halfWay(Type::PageTurnForwards).pixels, fade.pixels);
    EXPECT_EQ(halfWay(Type::PageTurnBackwards).pixels, fade.pixels);
    // CrossFade still looks different on this screen, so the fade does not stand in for every
    // type.
    EXPECT_NE(halfWay(Type::CrossFade).pixels, fade.pixels);
}

}  // namespace
}  // namespace test
