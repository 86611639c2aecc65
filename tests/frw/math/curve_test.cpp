/*
 * Checks the curve and segment maths against values worked out by hand. Much of the input is
 * evenly spaced on a straight line, where distance grows evenly with time and can be read off; the
 * bend and the square add the curvature. A spline is filled once by Initialize(), refuses another
 * fill until Clean(), and holds its end points for times outside its keys.
 */
#include <gmock/gmock.h>

#include "frw/math/catmullrom.h"
#include "frw/math/cutmullrompath.h"
#include "frw/math/segment.h"
#include "frw/math/spline.h"

namespace {

using frw::math::cutmullrompath;
using frw::math::Segment;
using frw::math::spline;

void expectNear(Point actual, Point expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " is not " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " is not " << expected;
}

TEST(CardinalPaths, PassThroughTheirPointsWithAnEqualShareEach) {
    cutmullrompath line;
    line.push({{0, 0}, {10, 0}});
    line.push(Point{20, 0});
    struct Case {
        float t;
        Point at;
    };
    // Worked out by hand from the weights of tension 0.5: the end spans lean towards the ends,
    // where the first and the last point stand in for the missing neighbours.
    for (const auto& [t, at] : {Case{0, {0, 0}}, Case{0.25f, {4.6875f, 0}}, Case{0.5f, {10, 0}},
                                Case{0.75f, {15.3125f, 0}}, Case{1, {20, 0}}})
        expectNear(line.compute(t), at);

    cutmullrompath bend;
    bend.push({{0, 0}, {10, 10}, {20, 0}});
    expectNear(bend.evaluate(0.25f), {4.6875f, 5.3125f});
    expectNear(bend.evaluate(0.5f), {10, 10});
}

TEST(CardinalPaths, RunToTheLastPointInHalfTheirTime) {
    cutmullrompath line;
    EXPECT_EQ(line.update(0.1f), (Point{}));
    line.push({{0, 0}, {10, 0}, {20, 0}});
    line.time(2);
    EXPECT_EQ(line.update(0.1f), (Point{}));  // not yet running
    ASSERT_TRUE(line.run());
    // With a time of 2, half a second already gives t = 0.5, and one second reaches the end.
    expectNear(line.update(0.5f), {10, 0});
    expectNear(line.update(0.5f), {20, 0});
    // Arriving is not yet being done: that takes one more update, and from then on the answer is
    // the zero point.
    EXPECT_FALSE(line.done());
    line.update(0.1f);
    EXPECT_TRUE(line.done());
    EXPECT_EQ(line.update(0.1f), (Point{}));

    line.reset();
    EXPECT_TRUE(line.points().empty());
    EXPECT_FALSE(line.run());
}

/// Times 0, 1, 2 and 3 round three sides of a square.
spline squareSpline() {
    spline curve;
    const Point points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const float times[] = {0, 1, 2, 3};
    EXPECT_TRUE(curve.Initialize(points, times, 4));
    return curve;
}

TEST(Splines, NeedFourPointsAndOnlyOneStart) {
    spline curve;
    const Point points[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_FALSE(curve.Initialize(points, 3));
    EXPECT_FALSE(curve.Initialize(nullptr, 4));
    EXPECT_TRUE(curve.Initialize(points, 4));
    EXPECT_FALSE(curve.Initialize(points, 4));
    curve.Clean();
    EXPECT_EQ(curve.count(), 0u);
    EXPECT_EQ(curve.Evaluate(0.5f), (Point{}));
    EXPECT_TRUE(curve.Initialize(points, 4));
}

TEST(Splines, PassThroughEachPointAtItsTime) {
    const spline curve = squareSpline();
    struct Case {
        float t;
        Point at;
    };
    // Between the keys, worked out by hand: the end spans are parabolas.
    for (const auto& [t, at] : {Case{-1, {0, 0}}, Case{0, {0, 0}}, Case{0.5f, {6.25f, -1.25f}},
                                Case{1, {10, 0}}, Case{1.5f, {11.25f, 5}}, Case{2, {10, 10}},
                                Case{2.5f, {6.25f, 11.25f}}, Case{3, {0, 10}}, Case{4, {0, 10}}})
        expectNear(curve.Evaluate(t), at);
    // The tangent at an inner key is half the way between its neighbours: (5, 5) at time 1 and
    // (-5, 5) at time 2. Halfway between them the velocity is 1.5 * (0, 10) - (0, 10) / 4 = (0,
    // 12.5).
    expectNear(curve.Velocity(1.5f), {0, 12.5f});
    expectNear(curve.Acceleration(1.5f), {-10, 0});
    // The first span starts with the velocity 2 * (10, 0) - (5, 5) = (15, -5) and ends with (5,
    // 5). The mean is (10, 0), and the acceleration is (-10, 10) all along.
    expectNear(curve.Velocity(0.5f), {10, 0});
    expectNear(curve.Acceleration(0.5f), {-10, 10});
}

TEST(Splines, WithoutTimesTheLastPointComesShortOfOne) {
    spline curve;
    const Point points[] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    ASSERT_TRUE(curve.Initialize(points));
    // Five points without times lie 1/5 apart, so the last one is reached at 0.8 and held from
    // there.
    expectNear(curve.Evaluate(0), {0, 0});
    expectNear(curve.Evaluate(0.1f), {5, 0});
    expectNear(curve.Evaluate(0.4f), {20, 0});
    expectNear(curve.Evaluate(0.8f), {40, 0});
    expectNear(curve.Evaluate(1), {40, 0});
    // Velocity is per span, not per unit of t: 10 points, although the span takes only 0.2.
    expectNear(curve.Velocity(0.5f), {10, 0});
}

TEST(Splines, MeasureTheirLengthAndFindTheTimeOfADistance) {
    spline curve;
    const Point points[] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    ASSERT_TRUE(curve.Initialize(points));
    EXPECT_NEAR(curve.totalLength(), 40, 1e-3);
    // These bounds are local to the span, from 0 to 1, so this is half of its 10 points. Bounds in
    // the wrong order give 0.
    EXPECT_NEAR(curve.SegmentArcLength(1, 0.25f, 0.75f), 5, 1e-3);
    EXPECT_EQ(curve.SegmentArcLength(1, 0.75f, 0.25f), 0);
    // Times outside the keys are clamped, so -1 to 2 measures the whole 40. From 0.1 to 0.5 is x =
    // 5 to x = 25 and takes in parts of three spans.
    struct Case {
        float from, to, length;
    };
    for (const auto& [from, to, length] :
         {Case{0, 0.8f, 40}, Case{0.1f, 0.5f, 20}, Case{0.25f, 0.35f, 5}, Case{-1, 2, 40},
          Case{0.5f, 0.1f, 0}})
        EXPECT_NEAR(curve.ArcLength(from, to), length, 1e-3) << from << " to " << to;

    for (const auto& [from, distance, t] :
         {Case{0, 15, 0.3f}, Case{0.1f, 20, 0.5f}, Case{0.2f, 0, 0.2f}, Case{0.5f, 100, 0.8f}})
        EXPECT_NEAR(curve.FindParameterByDistance(from, distance), t, 1e-4) << from << distance;

    const spline square = squareSpline();
    EXPECT_NEAR(square.ArcLength(0, 3), square.totalLength(), 1e-3);
    const float halfWay = square.FindParameterByDistance(0, square.totalLength() / 2);
    // The curve is its own mirror image about y = 5, so half of the length lies at the middle
    // time.
    EXPECT_NEAR(halfWay, 1.5f, 1e-3);
    EXPECT_NEAR(square.ArcLength(0, halfWay), square.totalLength() / 2, 1e-3);
}

TEST(Splines, FindTheTimeOfTheNearestPoint) {
    spline curve;
    const Point points[] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    ASSERT_TRUE(curve.Initialize(points));
    EXPECT_NEAR(curve.getClosestPointOnSpline({25, 5}, 0, 0.4f, 0.8f, 20), 0.5f, 1e-3);
    // The times passed in do not bound the answer: from 0.7, 0.75 and 0.8 the search gets to 0.24,
    // where x is 12.
    EXPECT_NEAR(curve.getClosestPointOnSpline({12, -3}, 0.7f, 0.75f, 0.8f, 20), 0.24f, 1e-3);
    EXPECT_EQ(curve.getClosestPointOnSpline({12, -3}, 0, 0.4f, 0.8f, 0), 0);
}

TEST(Segments, DistanceIsMeasuredToTheNearestPoint) {
    struct Case {
        Point point;
        float distance;
    };
    const Segment segment({0, 0}, {10, 0});
    EXPECT_EQ(segment.length(), 10);
    for (const auto& [point, distance] :
         {Case{{5, 3}, 3}, Case{{15, 0}, 5}, Case{{-4, 3}, 5}, Case{{10, -2}, 2}, Case{{7, 0}, 0}})
        EXPECT_FLOAT_EQ(segment.distanceFromPoint(point), distance) << point;

    const Segment slanted({0, 0}, {10, 10});
    EXPECT_FLOAT_EQ(slanted.distanceFromPoint({10, 0}), std::sqrt(50.0f));

    Segment dot;
    // A segment of no length gives no direction to project on, so its single point counts: 3
    // across and 4 along make 5.
    dot.set({1, 1}, {1, 1});
    EXPECT_EQ(dot.length(), 0);
    EXPECT_FLOAT_EQ(dot.distanceFromPoint({4, 5}), 5);
    EXPECT_FLOAT_EQ(distanceFromSegment({4, 5}, {1, 1}, {1, 1}), 5);
}

TEST(Points, SlerpFollowsTheArc) {
    const float root = std::sqrt(0.5f);
    // Halfway round the quarter circle is 45 degrees with the length kept; a straight mix would
    // give (0.5, 0.5).
    expectNear(PointExt::Slerp({1, 0}, {0, 1}, 0.5f), {root, root});
    expectNear(PointExt::Slerp({2, 0}, {0, 2}, 0.5f), {2 * root, 2 * root});
    expectNear(PointExt::Slerp({1, 0}, {0, 1}, 1), {0, 1});
    // With no angle between the two there is no arc to follow, and the first vector comes back,
    // not the midpoint (4, 0).
    expectNear(PointExt::Slerp({3, 0}, {5, 0}, 0.5f), {3, 0});
    EXPECT_TRUE(PointExt::equalToPoint({1, 2}, {1, 2}));
    EXPECT_FALSE(PointExt::equalToPoint({1, 2}, {2, 1}));
}

TEST(CatmullRom, CurvesThroughItsPointsAndMeasuresThePolyline) {
    namespace catmullrom = frw::math::catmullrom;
    const Point points[] = {{0, 0}, {3, 4}, {3, 10}};
    const std::vector<Point> made = catmullrom::CreatePoints(3, points);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) expectNear(made[i], points[i]);
    expectNear(catmullrom::Evaluate({0, 0}, {10, 0}, {20, 0}, {30, 0}, 0.5f), {15, 0});

    const std::vector<catmullrom::DistanceRow> table = catmullrom::CreateDistanceTable(points);
    ASSERT_EQ(table.size(), 3u);
    // t goes by the number of points and the distance by length: the first piece is 5 long, the
    // second 6, which makes 11.
    EXPECT_FLOAT_EQ(table[1].t, 0.5f);
    EXPECT_FLOAT_EQ(table[1].distance, 5);
    EXPECT_FLOAT_EQ(table[2].distance, 11);
    for (const auto& [distance, t] :
         {std::pair{8.0f, 0.75f}, {2.5f, 0.25f}, {11.0f, 1.0f}, {-1.0f, 0.0f}})
        EXPECT_FLOAT_EQ(catmullrom::Curve_TValueFromDist(distance, table), t) << distance;

    const std::vector<Point> even = catmullrom::CreatePoints_Uniform(2, points, table);
    expectNear(even.front(), points[0]);
    expectNear(even.back(), points[2]);
}

}  // namespace
