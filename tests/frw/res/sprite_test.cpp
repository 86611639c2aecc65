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
    ~Sprites() override { scroll::set(0, 0); }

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
        restartOn(surface);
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
        EXPECT_EQ(cornered->screenPosition(), (Point{content.width, content.height})) << surface;
        // A texel is half a design unit on every screen.
        EXPECT_FLOAT_EQ(cornered->size().width,
                        engine::spriteFrameCache().find("Car01")->getRect().size.width / 2);

        const Ref<font> label = font::create(kFont, frw::res::FontAlign::Centre, 320);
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
    step(60);
    EXPECT_FALSE(member->isAnimationFinished());
}

TEST_F(Animations, UnknownNamesAndEmptyOnesChangeNothing) {
    const Ref<sprite> member = chick();
    EXPECT_FALSE(member->playAnimation("nosuch"));
    EXPECT_EQ(member->getCurrentAnimation(), nullptr);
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
