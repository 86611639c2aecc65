/*
 * Draws the transitions between two scenes at a progress `t` from 0 to 1. `transitionEffect` picks
 * one by its kind; those with settings come from factories, whose lambdas copy the settings
 * because they run after the factory has returned. An effect keeps nothing between calls and works
 * the frame out anew from `t`. The order of its `show` calls decides which scene covers the other.
 */
#include <algorithm>

#include "engine/scene/sweep.h"
#include "engine/scene/transition.h"

namespace engine {
namespace {

using Stage = TransitionStage;
using enum Side;

constexpr Rect kWhole = Stage::kWhole;
constexpr Point kCentre = kWhole.centre();
constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};
constexpr float kHalfTurn = radians(180);
/// The grid of the tiled effects: square tiles on a 2:3 screen.
constexpr int kTileColumns = 12, kTileRows = 18;

float unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float eased(float t) {
    return t * t * (3 - 2 * t);
}

Rgba8 grey(float brightness) {
    const auto level = static_cast<uint8_t>(unit(brightness) * 255);
    return {level, level, level, 255};
}

/// For effects that put the old scene away in their first half and bring the new one in their
/// second: which scene is showing, and how far away it is, from 0 to 1.
struct Half {
    // At 0.25 the old scene is half away; at 0.5 the new one takes over, fully away, and at 0.75
    // it is half back.
    explicit Half(float t) : side(t < 0.5f ? Outgoing : Incoming), away(1 - std::abs(2 * t - 1)) {}

    Side side;
    float away;
};

template <class Visit>
void forEachTile(int columns, int rows, Visit visit) {
    const Size size{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    for (int index = 0; index < columns * rows; ++index) {
        // Runs along the rows from the bottom left: with 12 columns, index 14 is column 2 of row
        // 1.
        const Point cell{static_cast<float>(index % columns), static_cast<float>(index / columns)};
        visit(Rect{{cell.x * size.width, cell.y * size.height}, size}, index);
    }
}

void plain(Stage& stage, float t) {
    stage.show(Half(t).side);
}

void crossFade(Stage& stage, float t) {
    stage.show(Outgoing);
    // The grey level serves as the alpha. A scene drawn directly takes no tint, hence the picture.
    stage.show(Incoming, kWhole, kWhole, {255, 255, 255, grey(t).r});
}

void fade(Stage& stage, float t) {
    const Half half(t);
    stage.show(half.side);
    stage.darken(half.away);
}

/// The old scene's tiles shrink to nothing, in a wave that travels along `direction`.
TransitionEffect fadeTiles(int columns, Point direction) {
    constexpr float kWave = 0.4f;
    return [=](Stage& stage, float t) {
        stage.show(Incoming);
        forEachTile(columns, kTileRows, [&](const Rect& tile, int) {
            const float along = 0.5f + dot(tile.centre() - kCentre, direction);
            // `along` lies between 0 and 1 for the directions in use. A tile at 0.5 begins to
            // shrink at t = 0.3 and is gone at 0.7; the last ones are gone by 1.
            const float left = 1 - unit((t - along * (1 - kWave)) / kWave);
            const float width = columns == 1 ? 1 : tile.size.width * left;
            stage.show(Outgoing, Rect::around(tile.centre(), {width, tile.size.height * left}));
        });
    };
}

void turnOffTiles(Stage& stage, float t) {
    stage.show(Incoming);
    forEachTile(kTileColumns, kTileRows, [&](const Rect& tile, int index) {
        // A hash of the tile's place, so that the tiles go out in an order that looks random.
        uint32_t scrambled = static_cast<uint32_t>(index + 1) * 2654435761u;
        scrambled = (scrambled ^ scrambled >> 15) * 2246822519u;
        // The top byte gives a threshold from 0 to 255/256, so no tile is out at 0 and none is
        // left at 1. It is the same in each frame, so a tile that is out stays out.
        if (static_cast<float>(scrambled >> 24) / 256 >= t) stage.show(Outgoing, tile);
    });
}

/// The screen turns over like a card, its points moving across the axis along `across`.
TransitionEffect flip(Point across, float zoomOut = 0) {
    constexpr float kPerspective = 0.5f;
    constexpr int kTiles = 12;
    return [=](Stage& stage, float t) {
        const Half half(t);
        // The old scene turns from 0 to 90 degrees and the new one from -90 to 0, so the motion
        // goes on in one direction across the change.
        const float angle = half.away * kHalfTurn / 2 * (half.side == Outgoing ? 1 : -1);
        const auto project = [&](Point p) {
            const float reach = dot(p - kCentre, across);
            // Shortens the part along `across` by the cosine, which needs `across` to have length
            // 1. With `kRight` at 30 degrees, the middle of the right edge, 0.5 from the centre,
            // comes to 0.433, and the depth of 1.125 makes that 0.385.
            const Point flat = p - kCentre - across * (reach * (1 - std::cos(angle)));
            const float depth = 1 + kPerspective * reach * std::sin(angle);
            return kCentre + flat * ((1 - zoomOut * half.away) / depth);
        };
        // In tiles, since a single quad cannot be textured in perspective.
        forEachTile(kTiles, kTiles, [&](const Rect& tile, int) {
            Renderer::Corners place = Renderer::cornersOf(tile);
            for (Point& corner : place) corner = project(corner);
            stage.show(half.side, tile, place, grey(1 - half.away / 2));
        });
    };
}

void jumpZoom(Stage& stage, float t) {
    // Shrinks to half size until 0.25, travels until 0.75 in two hops, then grows back.
    const float scale = 1 - 0.5f * unit(Half(t).away * 2);
    const float travel = unit(t * 2 - 0.5f);
    const float hop = 0.2f * std::abs(std::sin(travel * 2 * kHalfTurn));
    for (const auto& [side, start] : {std::pair{Outgoing, 0.0f}, std::pair{Incoming, 1.0f}})
        stage.show(side, kWhole,
                   Rect::around(kCentre + Point{start - travel, hop}, kWhole.size * scale));
}

TransitionEffect moveIn(Point from) {
    return [=](Stage& stage, float t) {
        stage.show(Outgoing);
        stage.showMoved(Incoming, from * (1 - eased(t)));
    };
}

TransitionEffect slideIn(Point from) {
    return [=](Stage& stage, float t) {
        // The two offsets differ by `from`, one whole screen, so the scenes stay edge to edge.
        stage.showMoved(Outgoing, -from * eased(t));
        stage.showMoved(Incoming, from * (1 - eased(t)));
    };
}

/// The page is lifted by its right edge, rolls over a cylinder and leaves to the left.
void turnPage(Stage& stage, Side page, Side beneath, float t) {
    constexpr float kRadius = 0.1f;
    constexpr int kStrips = 96;
    // Ends one radius beyond the left edge, since the roll bulges that far to the right of the
    // fold.
    const float fold = std::lerp(1.0f, -kRadius, t);
    const auto angleAt = [&](float x) {
        // The distance beyond the fold is an arc length, so dividing by the radius gives the
        // angle, up to a half turn.
        return unit((x - fold) / kRadius / kHalfTurn) * kHalfTurn;
    };
    const auto bent = [&](float x) {
        // What lies beyond the half turn runs back to the left. At t = 0.5 the fold is at 0.45,
        // and the edge x = 1 lands at 0.45 - 0.236 = 0.214.
        const float flatAgain = std::max(0.0f, x - fold - kRadius * kHalfTurn);
        return std::min(x, fold) + kRadius * std::sin(angleAt(x)) - flatAgain;
    };
    stage.show(beneath);
    // From left to right, so that the part rolled back is drawn over the flat part.
    forEachTile(kStrips, 1, [&](const Rect& strip, int) {
        const float left = bent(strip.minX()), angle = angleAt(strip.centre().x);
        const float light = 1 - 0.5f * std::sin(angle) - 0.35f * angle / kHalfTurn;
        stage.show(page, strip, Rect{{left, 0}, {bent(strip.maxX()) - left, 1}}, grey(light));
    });
}

/// The new scene shows through a window that grows along `axes` from `origin`.
TransitionEffect reveal(Point origin, Point axes) {
    return [=](Stage& stage, float t) {
        // An axis of 1 makes that side grow with `t`, one of 0 keeps it full. From the centre, at
        // 0.4, the window covers 0.3 to 0.7.
        const Size size{std::lerp(1.0f, t, axes.x), std::lerp(1.0f, t, axes.y)};
        stage.show(Outgoing);
        stage.show(Incoming,
                   Rect{{origin.x * (1 - size.width), origin.y * (1 - size.height)}, size});
    };
}

void revealOutsideIn(Stage& stage, float t) {
    stage.show(Incoming);
    stage.show(Outgoing, Rect::around(kCentre, kWhole.size * (1 - t)));
}

TransitionEffect revealRadially(Turn turn) {
    return [=](Stage& stage, float t) {
        stage.show(Outgoing);
        for (const auto& triangle : sweptTriangles(kCentre, t, turn))
            stage.show(Incoming, triangle);
    };
}

void rotateZoom(Stage& stage, float t) {
    const Half half(t);
    const float scale = 1 - half.away;
    // Two full turns in all: one while the old scene shrinks, one while the new one grows.
    const float cosine = std::cos(t * 4 * kHalfTurn) * scale;
    const float sine = std::sin(t * 4 * kHalfTurn) * scale;
    // Fractions of width and of height differ in length, so the aspect ratio goes into the mixed
    // terms to keep the picture from shearing.
    const Transform spin{
        {cosine, -sine * stage.aspect()}, {sine / stage.aspect(), cosine}, kCentre};
    stage.show(half.side, kWhole,
               Renderer::mapped(spin, Renderer::cornersOf(Rect::around({}, kWhole.size))));
}

void shrinkGrow(Stage& stage, float t) {
    stage.show(Outgoing, kWhole, Rect{{0, t / 2}, kWhole.size * (1 - t)});
    stage.show(Incoming, kWhole, Rect{{1 - t, (1 - t) / 2}, kWhole.size * t});
}

/// Neighbouring strips leave, and the new ones arrive, in opposite directions.
TransitionEffect split(int columns, int rows, Point direction) {
    return [=](Stage& stage, float t) {
        const Half half(t);
        forEachTile(columns, rows, [&](const Rect& strip, int index) {
            // Odd strips go along `direction` and even ones against it, a whole screen away at the
            // middle.
            const Point offset = direction * (eased(half.away) * (index % 2 ? 1.0f : -1.0f));
            stage.show(half.side, strip, Rect{strip.origin + offset, strip.size});
        });
    };
}

}  // namespace

TransitionEffect transitionEffect(TransitionKind kind) {
    using enum TransitionKind;
    const Point diagonal = normalize({1, -1});
    switch (kind) {
        case Plain: return plain;
        case CrossFade: return crossFade;
        case Fade: return fade;
        // Halved, so that the tiles' places along the diagonal stay between 0 and 1.
        case FadeTilesFromBottomLeft: return fadeTiles(kTileColumns, (kUp + kRight) / 2);
        case FadeTilesFromTopRight: return fadeTiles(kTileColumns, (kDown + kLeft) / 2);
        case FadeRowsUp: return fadeTiles(1, kUp);
        case FadeRowsDown: return fadeTiles(1, kDown);
        case FlipAngular: return flip(diagonal);
        case FlipHorizontal: return flip(kRight);
        case FlipVertical: return flip(kUp);
        case ZoomFlipAngular: return flip(diagonal, 0.6f);
        case JumpZoom: return jumpZoom;
        case MoveInFromBottom: return moveIn(kDown);
        case MoveInFromLeft: return moveIn(kLeft);
        case MoveInFromRight: return moveIn(kRight);
        case MoveInFromTop: return moveIn(kUp);
        case PageTurnForwards:
            return [](Stage& stage, float t) { turnPage(stage, Outgoing, Incoming, t); };
        case PageTurnBackwards:
            // The forward turn run in reverse, with the new scene as the page that comes back.
            return [](Stage& stage, float t) { turnPage(stage, Incoming, Outgoing, 1 - t); };
        case Reveal: return reveal({0, 0}, {1, 1});
        case RevealHorizontal: return reveal({0, 0}, {1, 0});
        case RevealVertical: return reveal({0, 1}, {0, 1});
        case RevealInsideOut: return reveal(kCentre, {1, 1});
        case RevealOutsideIn: return revealOutsideIn;
        case RevealCounterClockwise: return revealRadially(Turn::CounterClockwise);
        case RevealClockwise: return revealRadially(Turn::Clockwise);
        case RotateZoom: return rotateZoom;
        case ShrinkGrow: return shrinkGrow;
        case SlideInFromBottom: return slideIn(kDown);
        case SlideInFromLeft: return slideIn(kLeft);
        case SlideInFromRight: return slideIn(kRight);
        case SlideInFromTop: return slideIn(kUp);
        case SplitColumns: return split(3, 1, kUp);
        case SplitRows: return split(1, 3, kRight);
        case TurnOffTiles: return turnOffTiles;
    }
    return plain;
}

}  // namespace engine
