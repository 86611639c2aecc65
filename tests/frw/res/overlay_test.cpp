/*
 * Checks the timed changes an element can run on its alpha, scale and position, using a plain
 * white square. A test starts a path or tween, advances the stage by known frame times and reads
 * the value reached. Ends are counted in the fixture, which shows whether an end callback ran, and
 * how often.
 */
#include "frw/res/quad.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::quad;

class Overlays : public StageTest {
protected:
    // The local reference goes on return; the layer's hold keeps the returned element alive.
    quad& square() {
        Ref<quad> made = quad::create("SQUARE", {{}, {40, 40}}, engine::kWhite);
        made->centred = true;
        made->position(160, 240);
        made->push(&layer_);
        return *made;
    }

    frw::res::manager& layer_ = stage().addLayer();
    int ends_ = 0;
    CallAction countEnd() {
        return CallAction([this] { ++ends_; });
    }
};

TEST_F(Overlays, ATwoKeyFadeIsDoneAfterHalfItsTimeAndEndsOnce) {
    quad& element = square();
    element.pathAlpha({0, 1}, 1.0f, false, countEnd());
    EXPECT_EQ(element.getOpacity(), 0);
    step(9, 0.05f);
    // 9 * 0.05 = 0.45 s is nine tenths of the 0.5 s the fade really takes, and 0.9 * 255 = 229.5
    // is cut to 229. The next step reaches 0.51 s, past the end.
    EXPECT_EQ(element.getOpacity(), 229);
    EXPECT_EQ(ends_, 0);
    step(1, 0.06f);
    EXPECT_EQ(element.getOpacity(), 255);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(element.isPathAlpha());
    step(30);
    EXPECT_EQ(ends_, 1);
}

TEST_F(Overlays, DelaysHoldPathsAndTweensBack) {
    quad& element = square();
    element.pathScale({1, 3}, 0.4f, false, {}, 0.25f);
    element.tweenPosition({100, 100}, {200, 100}, 0.4f, false, {}, false, 0.25f);
    // 4 * 0.06 = 0.24 s, just short of the 0.25 s delay.
    step(4, 0.06f);
    EXPECT_FLOAT_EQ(element.scale(), 1);
    // The tween has already moved the element from (160, 240) to its starting point; the delay
    // holds back the motion alone.
    EXPECT_EQ(element.position(), (Point{100, 100}));
    step(1, 0.06f);  // the countdown goes below 0, and both move on in the same frame
    EXPECT_GT(element.scale(), 1);
    EXPECT_GT(element.position().x, 100);
    step(10, 0.1f);
    EXPECT_FLOAT_EQ(element.scale(), 3);
    EXPECT_EQ(element.position(), (Point{200, 100}));
}

TEST_F(Overlays, ANewPathOrAStopDropsTheOldEndUncalled) {
    quad& element = square();
    element.pathAlpha({0, 1}, 1.0f, false, countEnd());
    // Replaces the running path and brings no end of its own, so nothing may be counted.
    element.pathAlpha({1, 0.5f}, 1.0f);
    step(30);
    EXPECT_EQ(ends_, 0);

    element.pathScale({1, 2}, 1.0f, false, countEnd());
    step(5);
    const float scaleThen = element.scale();
    const uint8_t opacityThen = element.getOpacity();
    // Values stay where they are at this moment rather than jumping to the last key.
    element.stopAllPaths();
    step(30);
    EXPECT_EQ(ends_, 0);
    EXPECT_FLOAT_EQ(element.scale(), scaleThen);
    EXPECT_EQ(element.getOpacity(), opacityThen);
}

TEST_F(Overlays, OpacityGoesThroughTheAlphaFactorAndKeepsItsLowByte) {
    quad& element = square();
    for (auto [factor, value, opacity] :
         {std::tuple{0.5f, 1.0f, 127}, {1.0f, 1.2f, 50}, {1.0f, 0.0f, 0}}) {
        // The factor is set first because the path applies its first value at once, with no step
        // in between. 0.5 * 255 = 127.5 becomes 127, and 1.2 * 255 = 306 wraps to 306 - 256 = 50.
        element.alphaFactor = factor;
        element.pathAlpha({value, value}, 1.0f);
        EXPECT_EQ(element.getOpacity(), opacity) << factor << " " << value;
    }
}

TEST_F(Overlays, RotationPointsTurnEachAxis) {
    quad& element = square();
    element.rotation(Point{10, 20});
    EXPECT_FLOAT_EQ(element.getRotationX(), 10);
    EXPECT_FLOAT_EQ(element.getRotationY(), 20);
    // Read as a single number, the rotation is that of the x axis.
    EXPECT_FLOAT_EQ(element.rotation(), 10);
}

TEST_F(Overlays, AnEndMayLetGoOfItsOwnElement) {
    Owned<quad> owned = quad::create("GOING", {{}, {10, 10}}, engine::kWhite);
    owned->push(&layer_);
    // The end runs during the element's own update and drops the test's reference to it, so the
    // update must survive that. The layer's emptiness afterwards shows that it let go as well.
    owned->pathAlpha({1, 0}, 0.2f, false, CallAction([&] { owned.reset(); }));
    step(10);
    EXPECT_FALSE(owned);
    EXPECT_TRUE(layer_.getChildren().empty());
}

}  // namespace
}  // namespace test
