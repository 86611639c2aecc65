/*
 * Checks the screen metrics on engines restarted at various pixel sizes, with a subclass supplying
 * the ratio of pixels to design units. The metrics object made first is the shared instance, and a
 * later one neither replaces it nor clears it when destroyed. Each case therefore makes its own
 * metrics after the restart and lets them go before the next.
 */
#include <gtest/gtest.h>

#include "engine/director.h"
#include "frw/dsp/screen.h"
#include "support/engine_test.h"

namespace test {
namespace {

/// Metrics with ratios of its own.
class Metrics : public frw::dsp::screen {
public:
    explicit Metrics(Point ratio) : ratio_(ratio) {}
    Point getRatioPosition() const override { return ratio_; }
    Point getRatioContent() const override { return ratio_; }

private:
    Point ratio_;
};

class Screens : public EngineTest {};

TEST_F(Screens, SmallScreensAndLetterboxBands) {
    struct Case {
        Size pixels;
        float yRatio;
        bool small;
        int band;
    };
    // The band fits half of the height left beyond 480 design units, cut to a whole number and not
    // below zero: 800 / 1.5 is 533.3, which leaves 53.3 and gives 26, while 1000 / 2.5 is only 400
    // and gives 0.
    for (const auto& [pixels, yRatio, small, band] :
         {Case{{320, 480}, 1, true, 0}, Case{{240, 320}, 0.75f, true, 0},
          Case{{480, 720}, 1.5f, false, 0}, Case{{480, 800}, 1.5f, false, 26},
          Case{{640, 1136}, 2, false, 44}, Case{{800, 1000}, 2.5f, false, 0}}) {
        SCOPED_TRACE(testing::Message() << pixels);
        restartEngine(pixels);
        const Metrics metrics({yRatio, yRatio});
        EXPECT_EQ(frw::dsp::screen::getInstance(), &metrics);
        EXPECT_EQ(metrics.width(), pixels.width);
        EXPECT_EQ(metrics.height(), pixels.height);
        EXPECT_EQ(metrics.isSD(), small);
        EXPECT_EQ(frw::dsp::screen::getBlackBandSize(), band);
    }
}

TEST_F(Screens, TheFirstMadeIsTheInstanceAndConvertsBetweenUnits) {
    restartEngine({640, 960});
    const Metrics metrics({2, 2});
    {
        const Metrics later({3, 3});
        EXPECT_EQ(frw::dsp::screen::getInstance(), &metrics);
    }
    EXPECT_EQ(frw::dsp::screen::getInstance(), &metrics);

    Point design{160, 240};
    metrics.toScreen(design);
    EXPECT_EQ(design, (Point{320, 480}));
    Point fractions{0.5f, 0.25f};
    // Fractions are taken of the design size of 320 by 480, giving 160 and 120, whereas toScreen
    // multiplies by the ratio and changes its argument in place.
    EXPECT_EQ(frw::dsp::screen::convertUnityToScreenWork(fractions), (Point{160, 120}));
    Point pixels{320, 240};
    EXPECT_EQ(frw::dsp::screen::convertScreenToUnit(pixels), (Point{0.5f, 0.25f}));
    EXPECT_EQ(metrics.center(), (Point{320, 480}));
    EXPECT_EQ(metrics.getWorksResolution(), (Size{320, 480}));
    EXPECT_EQ(metrics.getBlackBand(), (Point{}));
    EXPECT_TRUE(metrics.isGfxBlackBand());
}

}  // namespace
}  // namespace test
