/*
 * Checks the life of a scene: the order of work within a frame, entry and exit through the
 * director, layers that move between scenes, and the bands that cover the letterbox. stage() gives
 * the current scene, so after a switch it refers to the new one. The last test fills scenes with
 * linked, animated elements and leaves them at various moments. The scroll offset and the screen's
 * band are shared, and they are put back after use.
 */
#include "engine/scene/action.h"
#include "frw/callback/subscription.h"
#include "frw/dsp/screen.h"
#include "frw/res/bmfont.h"
#include "frw/res/button.h"
#include "frw/res/manager_batch.h"
#include "frw/res/menu_popup.h"
#include "frw/res/parallax.h"
#include "frw/res/particle/emitterquad.h"
#include "frw/res/progress.h"
#include "frw/res/quad.h"
#include "frw/res/scroll.h"
#include "stage.h"

namespace test {
namespace {

using Channel = frw::callback::manager;
using Director = frw::core::director;

class SceneBase : public StageTest {
protected:
    ~SceneBase() override { frw::res::scroll::set(0, 0); }

    /// Through a fade, to its end.
    void switchTo(std::string_view name) {
        // Forty steps take the one-second fade to its end, so the old scene has left when this
        // returns.
        director().setNextScene(name, Director::TransitionType::Fade, 1);
        step(40);
    }
};

struct Ear : frw::callback::listener {
    explicit Ear(std::string& heard) : heard(heard) {}
    void onCallback(Channel* channel) override {
        // Any channel but BeforeUpdate is written down as "after", so the listener must be
        // subscribed to just these two.
        heard += channel == Channel::BeforeUpdate() ? "before " : "after ";
        // The channel carries the frame time in its first float.
        dt = channel->floats[0];
    }
    // Refers to the test's string, which has to outlive the listener.
    std::string& heard;
    float dt = 0;
};

TEST_F(SceneBase, RunTheirUpdateBetweenTheChannelsWithALimitedFrameTime) {
    std::string heard;
    Ear ear(heard);
    // Declared after ear and heard, and therefore destroyed before them.
    const frw::callback::Subscription subscription(
        ear, {Channel::BeforeUpdate(), Channel::AfterUpdate()});
    float seen = 0;
    stage().everyFrame = [&](float dt) {
        heard += "update ";
        seen = dt;
    };
    // A frame of 0.2 s is cut to 1/15 s and one of 0.05 s passes unchanged. Both the update and
    // the channels must see the limited value.
    for (auto [given, expected] : {std::pair{0.2f, 0.06666667f}, std::pair{0.05f, 0.05f}}) {
        heard.clear();
        step(1, given);
        EXPECT_EQ(heard, "before update after ");
        EXPECT_FLOAT_EQ(seen, expected);
        EXPECT_FLOAT_EQ(ear.dt, expected);
    }
}

TEST_F(SceneBase, AreInitialisedOnEntryAndFinalisedWhenTheyHaveLeft) {
    // Holds the first scene past the switch, so that its counters can still be read once the
    // director has left it.
    const Ref<StageScene> first(&stage());
    EXPECT_EQ(first->initialized, 1);
    switchTo("Other");
    EXPECT_EQ(first->finalized, 1);
    EXPECT_EQ(stage().initialized, 1);
    EXPECT_EQ(stage().name(), "Other");
    // Without bands to show, there is no layer for them.
    EXPECT_TRUE(stage().getChildren().empty());
}

TEST_F(SceneBase, APoppedLayerLivesOnWithItsActions) {
    const auto layer = make<frw::res::manager>("KEPT");
    stage().push(layer.get());
    // One frame repeated for ever: the action can't finish by itself, so the count below drops
    // only if the pop stops it.
    engine::Animation still{{{engine::spriteFrameCache().find("Grip"), 1}}};
    layer->runAction(engine::animate(still, engine::Repeat::Forever));
    stage().pop(layer.get());
    EXPECT_EQ(layer->getScene(), nullptr);
    EXPECT_EQ(layer->numberOfRunningActions(), 1);
    switchTo("Other");
    // The same layer goes into a different scene and must then report that one as its own.
    stage().push(layer.get(), 3);
    EXPECT_EQ(layer->getScene(), &stage());
    stage().pop(layer.get());
}

/// The letterbox offset, which only a screen of the game's own may set.
struct Letterbox : frw::dsp::screen {
    static void set(Point band) {
        frw::dsp::screen& screen = *getInstance();
        // A member pointer named through the derived class may be applied to any screen, which
        // gets at the protected field of the shared instance even though that is not a Letterbox.
        screen.*(&Letterbox::blackBand_) = band;
        // The height alone decides: {0, 40} turns the bands on and an empty point turns them off.
        band.y > 0 ? screen.enableGfxBlackBand() : screen.disableGfxBlackBand();
    }
};

TEST_F(SceneBase, CoverTheLetterboxWithBlackBands) {
    // Comes before the switch, because the scene being entered is the one expected to have the
    // extra layer.
    Letterbox::set({0, 40});
    switchTo("Other");
    ASSERT_EQ(stage().getChildren().size(), 1u);
    const auto& bands = static_cast<frw::res::manager&>(*stage().getChildren()[0]);
    EXPECT_EQ(bands.name(), "BLACK BANDS MANAGER");
    EXPECT_EQ(bands.getZOrder(), 9999);

    const auto white = make<frw::res::quad>("WHITE", engine::kWhite);
    white->position(160, 240);
    white->push(&stage().addLayer());
    const engine::Image picture = snapshot("black-bands");
    // Looks at both sides of each edge. Rows 0 to 39 and 920 to 959 are the two bands of 40, and
    // the white quad shows between them.
    for (auto [y, colour] : {std::pair{0, engine::kBlack},
                             {39, engine::kBlack},
                             {40, engine::kWhite},
                             {919, engine::kWhite},
                             {920, engine::kBlack},
                             {959, engine::kBlack}}) {
        const engine::Rgba8 pixel = picture.at(320, y);
        EXPECT_EQ((Rgb8{pixel.r, pixel.g, pixel.b}), colour) << y;
    }
    // The screen is shared, so the bands are switched off for later tests.
    Letterbox::set({});
}

/// A scene as busy as a race's: every kind of element, all of them animating.
void fillWithAnimations(StageScene& scene) {
    using namespace frw::res;
    manager& world = scene.addLayer("WORLD");
    const auto batch = make<managerBatch>("vexoria_game.png");
    world.push(batch.get());
    // Each sprite is tied to a manager, a batch and the scroll at once. The alpha paths are given
    // 0.5 to 1.1 s depending on i % 7, so i = 3 gets 0.8 s, and the sprites pop themselves in
    // groups on different frames.
    for (int i = 0; i < 400; ++i) {
        const Ref<sprite> chick = manager::createSpriteByFrame("Chick_Frame1");
        chick->push(&world);
        batch->push(chick.get());
        scroll::push(chick.get());
        chick->addAnimationFromPlist("idle", "animations/chick_idle.plist");
        chick->playAnimation("idle", true);
        chick->rotationSpeed = 90;
        chick->pathPosition({{0, 0}, {320, float(i)}, {0, 480}}, 2, true);
        // Ends that drop the element they belong to.
        chick->pathAlpha({1, 0.2f}, 0.5f + float(i % 7) / 10, false,
                         CallAction(*chick, [chick = chick.get()] { chick->pop(); }));
    }
    manager& hud = scene.addLayer("HUD", 1);
    for (int i = 0; i < 20; ++i) {
        // The local references end with each pass, and the layer keeps what was pushed into it.
        const auto label = font::create(StageTest::kFont, FontAlign::Centre, 200);
        label->text("%d%%", i);
        label->push(&hud);
        label->pathAlpha({0, 1, 0}, 1, true);
        label->tweenPosition({0, 0}, {320, 480}, 3, true);

        const auto bar = progress::create("BAR", "FlagYellow");
        bar->createLabel(StageTest::kFont, -1, FontAlign::Centre);
        bar->push(&hud);
        bar->autoprogress(4);
        bar->pathScale({1, 2}, 3);

        const auto veil = quad::create("VEIL", {{}, {20, 20}}, engine::kRed);
        veil->push(&hud);
        // Follows the scroll from a layer without a batch, unlike the sprites above.
        scroll::push(veil.get());
        veil->pathColor({{1, 0, 0, 1}, {0, 0, 1, 1}}, 1, true);
        particle::emitterquad::create(&hud, "particles/sparks.plist", {160, 240});
    }
    menuPopup& popup = scene.add(menuPopup::create("POPUP"), 2);
    for (int i = 0; i < 10; ++i) {
        const auto key = make<button>("KEY", manager::getFrameByName("Pause"));
        key->createLabel(StageTest::kFont, -1, FontAlign::Centre);
        key->attachIcon(manager::createSpriteByFrame("Grip"));
        key->push(&popup);
        key->pathScale({1, 1.2f, 1}, 1, true);
    }
    popup.show(2);
    const auto letters = bmfont::create("fonts/none");
    auto backdrop = std::make_shared<parallax>(hud, "BACKDROP");
    backdrop->insert("clouds", "TrackMap01", -1, 0, 40);
    // The callback's copy of the shared pointer keeps the backdrop alive after this function
    // returns.
    scene.everyFrame = [backdrop](float dt) { backdrop->update(dt); };
}

// Run under the sanitizers, this shows that no element outlives what it points to.
TEST_F(SceneBase, FullOfRunningAnimationsCanBeLeftAtAnyMoment) {
    for (int round = 0; round < 3; ++round) {
        fillWithAnimations(stage());
        // The scene is left after 5, 12 and 19 steps, and the next round begins 10, 21 or 32 steps
        // after the second filling, so the cuts fall at different points of the fades and paths.
        step(5 + round * 7);
        // Even rounds go to "Other" and odd ones back to "Stage".
        director().setNextScene(round % 2 ? "Stage" : "Other", Director::TransitionType::Fade, 1);
        step(10);
        fillWithAnimations(stage());  // the incoming scene is busy too, during the fade
        step(10 + round * 11);
    }
    director().setNextScene("Other", Director::TransitionType::None, 0);
    step(6);
    // Moves whatever still follows the scroll, which would touch a follower left over from a scene
    // that has gone.
    frw::res::scroll::set(3, 4);
}

}  // namespace
}  // namespace test
