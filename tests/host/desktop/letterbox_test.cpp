/*
 * Checks the arithmetic between the game's surface and the window. A Letterbox scales the surface
 * by the smaller of the two ratios and centres it; toSurface() and toSurfaceClamped() take window
 * points the other way. windowSizeFor() picks the window's size from the room on the screen.
 */
#include <gmock/gmock.h>

#include "host/desktop/letterbox.h"

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

TEST(Letterbox, ShowsTheWholeSurfaceWithBarsOnTheSidesLeftOver) {
    struct Case {
        Size surface, window;
        Rect picture;
        float scale;
    };
    // For the window of 320 x 1000 the ratios are 0.5 and about 1.04. The smaller one counts, so
    // the picture is 320 x 480 and the bars are (1000 - 480) / 2 = 260. In the last case 681
    // pixels are left over, and the half is rounded down to 340.
    for (const auto& [surface, window, picture, scale] : {
             Case{{640, 960}, {640, 960}, {{0, 0}, {640, 960}}, 1},     // exactly
             Case{{640, 960}, {1000, 960}, {{180, 0}, {640, 960}}, 1},  // bars left and right
             Case{{640, 960}, {640, 1200}, {{0, 120}, {640, 960}}, 1},  // bars above and below
             Case{{640, 960}, {320, 1000}, {{0, 260}, {320, 480}}, 0.5f},
             Case{{640, 960}, {1920, 1920}, {{320, 0}, {1280, 1920}}, 2},
             Case{{320, 480}, {1001, 480}, {{340, 0}, {320, 480}}, 1},  // an odd pixel left over
         }) {
        const Letterbox letterbox(surface, window);
        EXPECT_EQ(letterbox.picture(), picture) << window.width << " x " << window.height;
        EXPECT_FLOAT_EQ(letterbox.scale(), scale);
    }
}

TEST(Letterbox, TakesTheMouseToTheSurfaceAndLeavesTheBarsOut) {
    // The surface shown at half its size, with bars of 180 pixels on either side.
    const Letterbox letterbox({640, 960}, {680, 480});
    struct Case {
        Point window;
        std::optional<Point> view;
        Point clamped;
    };
    // The picture spans x from 180 to 500, and its far corner still belongs to it. One pixel to
    // the left, 179 gives no point, or x = 0 when clamped; (600, -20) is off in both directions
    // and is clamped to the upper right corner.
    for (const auto& [window, view, clamped] : {
             Case{{180, 0}, Point{0, 0}, {0, 0}},
             Case{{500, 480}, Point{640, 960}, {640, 960}},
             Case{{340, 120}, Point{320, 240}, {320, 240}},
             Case{{179, 240}, std::nullopt, {0, 480}},
             Case{{600, -20}, std::nullopt, {640, 0}},
         }) {
        EXPECT_EQ(letterbox.toSurface(window), view) << window.x << ", " << window.y;
        EXPECT_EQ(letterbox.toSurfaceClamped(window), clamped) << window.x << ", " << window.y;
    }
}

TEST(Letterbox, OfAMinimisedWindowMapsNothing) {
    // A window of no size leaves no picture to scale back from, so both calls need an answer that
    // does not divide by it.
    const Letterbox letterbox({640, 960}, {0, 0});
    EXPECT_EQ(letterbox.toSurface({0, 0}), std::nullopt);
    EXPECT_EQ(letterbox.toSurfaceClamped({10, 10}), (Point{0, 0}));
}

TEST(WindowSize, IsAWholeMultipleOfTheSurfaceOrAsMuchAsFits) {
    struct Case {
        Size usable, window;
    };
    // 1920 x 1016 has room for the surface once, since twice would be 1920 high; 3840 x 2096 has
    // room for twice. Where not even once fits, the shape is kept: 704 / 960 * 640 is 469.3, cut
    // to 469.
    for (const auto& [usable, window] : {
             Case{{1920, 1016}, {640, 960}},
             Case{{3840, 2096}, {1280, 1920}},
             Case{{1280, 960}, {640, 960}},
             Case{{1366, 704}, {469, 704}},
             Case{{400, 2000}, {400, 600}},
         })
        EXPECT_EQ(windowSizeFor({640, 960}, usable), window)
            << usable.width << " x " << usable.height;
}

}  // namespace
}  // namespace desktop
