/*
 * Runs scenes through the director step by step and checks the order of their events and the
 * pictures shown by transitions. replaceScene() and end() take effect in a later step, so a test
 * first asks and then steps. Witness scenes write their events into story_, which nextStep()
 * empties before the step and returns after it. Painted scenes are compared by snapshot instead.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scheduler.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;

class Scenes : public EngineTest {
protected:
    Scenes() : EngineTest({120, 180}) {}

    // Writes into a string that it does not own, even from its destructor, so the string has to
    // outlive the scene.
    struct Witness : Scene {
        Witness(std::string& story, char name) : story(story), name(name) {}
        ~Witness() override { tell("gone"); }
        void tell(std::string_view event) { story += fmt::format("{}:{} ", name, event); }
        void onEnter() override { tell("enter"); }
        void onEnterTransitionDidFinish() override { tell("arrived"); }
        void onExitTransitionDidStart() override { tell("leaving"); }
        void onExit() override { tell("exit"); }
        void update(float) override { tell("tick"); }

        std::string& story;
        char name;
    };

    // story_ is destroyed before the EngineTest part of the fixture. A Witness still running then
    // would write into a dead string, so the director is stopped while story_ exists.
    void TearDown() override { director().stop(); }

    Ref<Scene> witness(char name) { return make<Witness>(story_, name); }
    // Each step is half of the one-second fade_: the first starts a transition, the second brings
    // it to the middle and the third ends it.
    std::string nextStep() {
        story_.clear();
        step(1, 0.5f);
        return story_;
    }

    /// Filled with a slope of one colour, brightest at the top right, in a chequer pattern.
    static Ref<Scene> painted(Rgb8 colour) {
        Image image = solidImage(8, 12, {});
        for (int i = 0; i < 8 * 12; ++i) {
            const int x = i % 8, y = i / 8;
            // Stays within a byte: the highest level is 150 + 56 + 45 = 251 at the top right, the
            // lowest 150 - 60 = 90 at x = 0, y = 10.
            const auto level = static_cast<uint8_t>(150 + x * 8 - y * 6 + (x + y) % 2 * 45);
            image.pixels[i] = {level, level, level, 255};
        }
        const auto sprite = make<Sprite>();
        sprite->initWithTexture(make<Texture>(image));
        sprite->setAnchorPoint({});
        sprite->setContentSize(director().getWinSize());
        sprite->setColor(colour);
        const auto scene = make<Scene>();
        scene->addChild(*sprite);
        return scene;
    }

    const Transition fade_{1, transitionEffect(TransitionKind::Fade)};
    std::string story_;
};

TEST_F(Scenes, ATransitionUpdatesBothAndCallsTheHooksInOrder) {
    director().runWithScene(witness('a'));
    EXPECT_EQ(story_, "a:enter a:arrived ");
    const auto clock = make<Object>();
    scheduler().everyFrame(*clock, [&](float) { story_ += "clock "; });

    director().replaceScene(witness('b'), fade_);
    EXPECT_EQ(nextStep(), "clock a:tick a:leaving b:enter ");
    // Asked for in the middle of the fade, so it has to wait. Once a has gone and b has arrived, b
    // leaves again in that same step and c enters.
    director().replaceScene(witness('c'));
    EXPECT_EQ(nextStep(), "clock a:tick b:tick ");
    EXPECT_EQ(nextStep(),
              "clock a:tick b:tick a:exit a:gone b:arrived "
              "b:leaving b:exit b:gone c:enter c:arrived ");
    EXPECT_EQ(nextStep(), "clock c:tick ");
}

TEST_F(Scenes, PausingStopsTimeAndEndingExitsBothScenesOnce) {
    director().runWithScene(witness('a'));
    director().replaceScene(witness('b'), fade_);
    nextStep();
    director().pause();
    EXPECT_EQ(nextStep(), "");
    // Ending works although the director is paused. Both scenes have entered by now, so both must
    // exit, and the step after that must add nothing.
    director().end();
    EXPECT_EQ(nextStep(), "a:exit a:gone b:exit b:gone ");
    EXPECT_EQ(nextStep(), "");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(host_.callsTo("finish").size(), 1u);
}

TEST_F(Scenes, EveryTransitionLeadsFromOnePictureToTheOtherInItsOwnWay) {
    const Ref<Scene> from = painted(kRed), to = painted(kGreen);
    director().runWithScene(to);
    const Image last = snapshot();
    director().stop();
    director().runWithScene(from);
    const Image first = snapshot();

    std::vector<Image> underWay;
    // Relies on the kinds being numbered from 0 without gaps up to TurnOffTiles. A kind added
    // after that one would not be tested.
    for (int kind = 0; kind <= static_cast<int>(TransitionKind::TurnOffTiles); ++kind) {
        SCOPED_TRACE(kind);
        director().stop();
        director().runWithScene(from);
        director().replaceScene(to, Transition{1, transitionEffect(TransitionKind(kind))});
        // This step only starts the transition, at time 0, so the old picture must still be whole.
        step();
        EXPECT_EQ(differingPixels(snapshot(), first), 0);

        step(1, 0.375f);
        const Image image = snapshot(fmt::format("transition-{:02}-a", kind));
        // Compares each kind with those before it at the same moment, so two kinds that draw the
        // same effect are noticed.
        for (const Image& other : underWay) EXPECT_GT(differingPixels(image, other), 100);
        underWay.push_back(image);

        step(1, 0.125f);
        snapshot(fmt::format("transition-{:02}-b", kind));
        // 0.375 + 0.125 + 0.49999 stays just below the duration of 1. The transition is still
        // running, yet the new picture must be complete, or the end would show as a jump.
        step(1, 0.49999f);
        ASSERT_TRUE(director().isInTransition());
        EXPECT_EQ(differingPixels(snapshot(), last), 0);
    }
}

TEST_F(Scenes, ALaterSceneMayShowAnotherPictureUnderTheSamePath) {
    const auto showingTrack = [] {
        const auto sprite = make<Sprite>();
        EXPECT_TRUE(sprite->initWithFile("track"));
        sprite->setAnchorPoint({});
        sprite->setContentSize(director().getWinSize());
        const auto scene = make<Scene>();
        scene->addChild(*sprite);
        return scene;
    };
    writePackageImage("track", solidImage(4, 4, {255, 0, 0, 255}));
    director().runWithScene(showingTrack());
    EXPECT_EQ(snapshot().at(60, 90), (Rgba8{255, 0, 0, 255}));

    // As between two races: a black scene comes between, and the next one is made after it.
    director().replaceScene(make<Scene>(), fade_);
    // These steps have to outlast the fade, so that the red scene is gone before the file changes.
    // A picture still kept under the path would make the last check see red.
    step(40);
    writePackageImage("track", solidImage(4, 4, {0, 255, 0, 255}));
    director().replaceScene(showingTrack(), fade_);
    step(40);
    EXPECT_EQ(snapshot().at(60, 90), (Rgba8{0, 255, 0, 255}));
}

TEST_F(Scenes, ATransitionSurvivesALostContext) {
    director().runWithScene(painted(kRed));
    director().replaceScene(painted(kGreen),
                            Transition{1, transitionEffect(TransitionKind::ShrinkGrow)});
    step(15);
    // Taken in the middle of the transition, so what it draws has to be restored along with the
    // two scenes.
    const Image before = snapshot();
    loseContext();
    EXPECT_TRUE(snapshot() == before);
}

}  // namespace
}  // namespace test
