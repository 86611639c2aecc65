/*
 * Checks how sprites and labels turn design units, 320 across, into screen points, and how
 * scrolling, creation, touch and frame animation behave. The fixtures build on each other: a
 * running stage, then a sprite in a fresh layer, then that sprite with an animation. Time passes
 * when a test calls step, and the displayed frame, position or log is read afterwards. The scroll
 * offset is shared static state and is put back to zero when a test ends.
 */
#include "frw/res/sprite.h"
#include "engine/director.h"
#include "frw/res/font.h"
#include "frw/res/quad.h"
#include "frw/res/scroll.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::font;
using frw::res::scroll;
using frw::res::sprite;

constexpr Size kScreens[] = {{320, 480}, {640, 960}, {720, 1280}, {768, 1024}};

class Sprites : public StageTest {
protected:
    // The offset outlives a test, so a scrolled one would shift the followers of the next.
    ~Sprites() override { scroll::set(0, 0); }

    // The running scene is looked up on every call, so after restartOn the layer goes into the new
    // scene, which keeps it.
    Ref<sprite> car() {
        Ref<sprite> made = frw::res::manager::createSpriteByFrame("Car01");
        made->push(&stage().addLayer());
        return made;
    }
    /// Where the engine draws a screen point.
    static Point engineAt(Point screen) { return engine::director().convertToGL(screen); }
};

TEST_F(Sprites, ScaleDesignUnitsByTheScreensRatio) {
    for (const Size surface : kScreens) {
        // The sprites and the label are local to the loop body, so they are released before the
        // next pass replaces the engine.
        restartOn(surface);
        // Both axes use the ratio of the widths: at 768 x 1024 it is 2.4, and the point lands at
        // (384, 576) rather than at half the height.
        const float ratio = surface.width / 320;
        const Ref<sprite> centred = car();
        centred->position(160, 240);
        EXPECT_EQ(centred->getNodePosition(), engineAt({160 * ratio, 240 * ratio})) << surface;
        EXPECT_EQ(centred->position(), (Point{160, 240}));
        EXPECT_EQ(centred->getPosition(), (Point{160, 240}));

        // Out of hotspot mode the position is the top left corner.
        const Ref<sprite> cornered = car();
        cornered->hotspotMode = false;
        cornered->scale(2);
        cornered->position(0, 0);
        const Size content = cornered->getContentSize();
        // With its corner at zero the middle lies half the scaled size away, and 2 * content / 2
        // is the content size itself.
        EXPECT_EQ(cornered->screenPosition(), (Point{content.width, content.height})) << surface;
        // A texel is half a design unit on every screen.
        EXPECT_FLOAT_EQ(cornered->size().width,
                        engine::spriteFrameCache().find("Car01")->getRect().size.width / 2);

        const Ref<font> label = font::create(kFont, frw::res::FontAlign::Centre, 320);
        // Now each axis follows its own side of the screen: at 768 x 1024 the y of 240 out of 480
        // becomes 512 instead of 576.
        label->ratioPositioning = false;
        label->position(160, 240);
        EXPECT_EQ(label->screenPosition(), (Point{surface.width / 2, surface.height / 2}));
    }
}

TEST_F(Sprites, ScrolledOnesMoveByTheOffsetInPixels) {
    const Ref<sprite> follower = car();
    const Ref<sprite> stayer = car();
    for (sprite* each : {follower.get(), stayer.get()}) each->position(100, 50);
    scroll::push(follower.get());
    const Point before = follower->screenPosition();
    // At ratio 2 an offset in design units would move the follower by (-74, 24). The design
    // position it reports stays as it was set.
    scroll::set(-37, 12);
    EXPECT_EQ(follower->screenPosition(), (before + Point{-37, 12}));
    EXPECT_EQ(stayer->screenPosition(), before);
    EXPECT_EQ(follower->position(), (Point{100, 50}));
}

TEST_F(Sprites, AreMadeFromFramesFilesOrNothing) {
    EXPECT_FALSE(sprite::create("NOBODY", nullptr));
    const Ref<sprite> empty = sprite::create("x");
    EXPECT_EQ(empty->name(), "x");
    EXPECT_EQ(empty->getTexture(), nullptr);
    const Ref<sprite> picture = sprite::create("common/bianco.png");
    EXPECT_TRUE(picture->getTexture());
    EXPECT_EQ(picture->position(), frw::res::kOffScreen);
    EXPECT_TRUE(picture->hotspotMode);
    EXPECT_FALSE(sprite::create("missing.png", "MISSING"));
}

TEST_F(Sprites, AHiddenOneIsNotTouched) {
    const Ref<sprite> member = car();
    member->position(160, 240);
    const Point centre = toView({160, 240});
    EXPECT_TRUE(member->touch(centre.x, centre.y));
    member->visible(false);
    // The third argument decides whether visibility counts: true refuses the hidden sprite, false
    // tests the same point as if it were shown.
    EXPECT_FALSE(member->touch(centre.x, centre.y, true));
    EXPECT_TRUE(member->touch(centre.x, centre.y, false));
}

class Animations : public Sprites {
protected:
    Ref<sprite> chick() {
        Ref<sprite> made = car();
        made->addAnimationFromPlist("idle", "animations/chick_idle.plist");
        return made;
    }
    static std::string shown(const sprite& member) { return member.getDisplayFrame()->getName(); }
};

TEST_F(Animations, AFrameMovesOnOnlyOnceItsDelayIsExceeded) {
    const Ref<sprite> member = chick();
    // Two steps of 0.05 make 0.1, which does not exceed the delay; the third chooses the next
    // frame and the fourth shows it. With the read before any step that gives four 1s. The excess
    // of 0.05 is dropped, so the second frame needs three steps again and is read three times.
    member->getAnimation("idle")->forceSpeed(0.1f);
    ASSERT_TRUE(member->playAnimation("idle", false));
    std::string seen;
    for (int i = 0; i < 9; ++i) {
        seen += shown(*member).back();
        step(1, 0.05f);
    }
    // A sheet's frame shows one update after the step that chose it.
    EXPECT_EQ(seen, "111122211");
}

TEST_F(Animations, OneThatDoesNotLoopRestsOnItsLastFrame) {
    const Ref<sprite> member = chick();
    ASSERT_TRUE(member->playAnimation("idle", false));
    EXPECT_FALSE(member->isAnimationFinished());
    step(60);
    EXPECT_TRUE(member->isAnimationFinished());
    const frw::res::animation& idle = *member->getAnimation("idle");
    EXPECT_EQ(idle.currentIndex() + 1, std::ssize(idle.frames()));

    ASSERT_TRUE(member->playAnimation("idle", true));
    // The same sixty steps finished the run above, so this one is unfinished because of the loop
    // flag.
    step(60);
    EXPECT_FALSE(member->isAnimationFinished());
}

TEST_F(Animations, UnknownNamesAndEmptyOnesChangeNothing) {
    const Ref<sprite> member = chick();
    EXPECT_FALSE(member->playAnimation("nosuch"));
    EXPECT_EQ(member->getCurrentAnimation(), nullptr);
    // Playing an animation without frames returns true, yet after some updates no animation is
    // current and no overflow is logged.
    member->createAnimation("blank");
    ASSERT_TRUE(member->playAnimation("blank", true));
    step(3);
    EXPECT_EQ(member->getCurrentAnimation(), nullptr);
    EXPECT_EQ(log_.find("Frames Overflow"), std::string::npos) << log_;

    frw::res::animation still("still");
    still.addFrame({});
    still.start();
    still.update(0.01f);
    EXPECT_TRUE(still.isFinished());
}

}  // namespace
}  // namespace test

namespace test {
namespace {

/// A character cut from a 16 x 8 texture, left half red and right half green.
class Characters : public StageTest {
protected:
    Characters() {
        engine::Image texture = solidImage(16, 8, {255, 0, 0, 255});
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x) texture.pixels[y * 16 + x] = {0, 255, 0, 255};
        writePackageImage("iphone/chars/hero.png", texture);
        // In a FRAME, u1 and v1 act as width and height, not as the far corner: the second frame
        // has u0 and u1 both 0.5, which on 16 texels gives x 8 and width 8. The villain comes
        // first so that the character has to be found by its name.
        writePackageFile("iphone/chars/hero.xml", R"(<file><Asset>
            <CHARACTER name="villain"/>
            <CHARACTER name="hero" rot="0">
              <ANIMATION name="walk" hotspotx="4" hotspoty="2" loop="true">
                <FRAME tex="hero" u0="0" v0="0" u1="0.5" v1="1" trimx="2" trimy="0" delay="100">
                  <COLLISIONBOX x="0" y="0" w="8" h="8"/>
                </FRAME>
                <FRAME tex="hero" u0="0.5" v0="0" u1="0.5" v1="1" delay="100"/>
              </ANIMATION>
              <ANIMATION name="stand" loop="yes">
                <FRAME tex="hero" u0="0" v0="0" u1="1" v1="1" delay="0"/>
              </ANIMATION>
            </CHARACTER></Asset></file>)");
    }
};

TEST_F(Characters, AreCutFromOneTextureAndPlacedByTheirFrames) {
    const Ref<sprite> hero = sprite::create("chars/hero.xml", "hero");
    ASSERT_TRUE(hero);
    hero->push(&stage().addLayer());
    EXPECT_EQ(hero->getCurrentAnimation()->name(), "walk");
    EXPECT_EQ(hero->frame(), (Rect{{0, 0}, {8, 8}}));
    EXPECT_FALSE(hero->getAnimation("stand")->loop);

    // Its corner plus half its size, less the hotspot and plus the trim, in texels of scale c.
    hero->position(10, 20);
    const float ratio = 2, c = 1;
    const Size content = hero->getContentSize();
    // On x the trim of 2 less the hotspot of 4 moves the middle by -2; on y there is no trim, and
    // the hotspot of 2 also gives -2.
    EXPECT_EQ(hero->screenPosition(), (Point{10 * ratio + content.width / 2 + (2 - 4) / c,
                                             20 * ratio + content.height / 2 - 2 / c}));

    // The delay of 100 is in milliseconds: 0.05 + 0.06 exceeds 0.1 second and chooses the second
    // frame, which the third step shows.
    step(1, 0.05f);
    step(1, 0.06f);
    step(1, 0.05f);
    EXPECT_EQ(hero->frame(), (Rect{{8, 0}, {8, 8}}));
}

TEST_F(Characters, AMissingCharacterOrFileIsReported) {
    EXPECT_FALSE(sprite::create("chars/hero.xml", "nobody"));
    EXPECT_NE(log_.find("CANNOT FOUND CHARACTER nobody"), std::string::npos);
    EXPECT_FALSE(sprite::create("chars/none.xml", "hero"));
    EXPECT_NE(log_.find("Error open file chars/none.xml"), std::string::npos);
}

}  // namespace
}  // namespace test
