/*
 * Checks how paths of keys and two-ended tweens move a value as time is fed to them. The path
 * cases push keys, start the path and pass increments to update(), then compare the value, the
 * state or the progress. Their steps are binary fractions, so the sums are exact; this matters
 * because a segment ends only when its time is exceeded, not when it is reached. The tween cases
 * follow the same course, with the sine easing on or off.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "frw/math/path.h"
#include "frw/math/tween.h"

namespace {

using frw::math::path;
using frw::math::tween;
using State = path<float>::State;

constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// Keys pushed without a duration share the time evenly: {0, 10} in 1 s gives each of them 0.5 s.
path<float> running(std::initializer_list<float> keys, float time) {
    path<float> made(time);
    for (float key : keys) made.push(key);
    EXPECT_TRUE(made.run());
    return made;
}

struct Step {
    // Seconds added by this step, not the time since the start.
    float dt;
    float value;
    State state = State::Running;
};

void expectSteps(path<float>& animation, std::initializer_list<Step> steps) {
    float elapsed = 0;
    for (const auto& [dt, value, state] : steps) {
        elapsed += dt;
        SCOPED_TRACE(elapsed);
        // The update comes first, since the state checked next is the one that this step leads to.
        EXPECT_FLOAT_EQ(animation.update(dt), value);
        EXPECT_EQ(animation.state(), state);
    }
}

TEST(Paths, TwoKeysAreDoneInHalfTheirTime) {
    // The last key has nothing to move to, so only the first key's 0.5 s are travelled. At 0.5 s
    // the value is 10 and the path still runs; the step to 0.625 s exceeds the segment and
    // finishes it.
    path<float> fade = running({0, 10}, 1);
    expectSteps(fade, {{0.125f, 2.5f},
                       {0.125f, 5},
                       {0.125f, 7.5f},
                       {0.125f, 10},
                       {0.125f, 10, State::Finished},
                       {0.125f, 10, State::Finished}});
    EXPECT_TRUE(fade.done());
}

TEST(Paths, EachKeyAfterTheFirstAlsoLastsTheOvershootOfTheOneBefore) {
    path<float> line = running({0, 10, 20}, 3);
    expectSteps(line, {{0.75f, 7.5f},
                       {0.25f, 10},
                       {0.25f, 10},  // over the first key by 0.25 s, which the second one gets
                       {0.25f, 10},
                       {0.25f, 12.5f},
                       {0.75f, 20},
                       {0.25f, 20, State::Finished}});

    // A long step even runs back before the key it has just reached.
    path<float> jerk = running({0, 10, 20}, 3);
    // Each key lasts 1 s. The first step is 0.5 s over, so it returns the key 10 and leaves the
    // second segment at -0.5 s. The next step brings that to -0.25 s, hence 10 - 0.25 * 10 = 7.5,
    // and the last one to 0.25 s, hence 12.5.
    expectSteps(jerk, {{1.5f, 10}, {0.25f, 7.5f}, {0.5f, 12.5f}});
}

TEST(Paths, ExplicitDurationsAndProgress) {
    path<float> slow(1);
    slow.push(0.0f, 0.5f);
    slow.push(100.0f, 2);
    ASSERT_TRUE(slow.run());
    float progress = -1;
    EXPECT_FLOAT_EQ(slow.update(0.25f, &progress), 50);
    // Progress is measured against the durations of both keys, 2.5 s: 0.25 / 2.5 = 0.1. The path
    // is done after the first key's time, so it stops at 0.625 / 2.5 = 0.25, and the update after
    // that reports 0.
    EXPECT_FLOAT_EQ(progress, 0.1f);
    EXPECT_FLOAT_EQ(slow.update(0.25f, &progress), 100);
    EXPECT_FLOAT_EQ(progress, 0.2f);
    EXPECT_FALSE(slow.done());
    slow.update(0.125f, &progress);
    EXPECT_TRUE(slow.done());
    EXPECT_FLOAT_EQ(progress, 0.25f);
    EXPECT_FLOAT_EQ(slow.update(0.125f, &progress), 100);
    EXPECT_EQ(progress, 0);
}

TEST(Paths, TheEndActionRunsOnceWhenTheFirstKeyIsOver) {
    int calls = 0;
    path<Point> walk = [&] {
        path<Point> made(3);
        for (Point key : {Point{0, 0}, Point{10, 0}, Point{10, 10}}) made.push(key);
        made.setFuncEnd(CallAction([&] { ++calls; }));
        made.loop(true);
        made.run();
        return made;
    }();
    EXPECT_EQ(walk.update(1), (Point{10, 0}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(walk.update(0.5f), (Point{10, 0}));
    // 1.5 s exceed the first key's 1 s, and the action runs. The 10 s added below take the loop
    // round several times without a second call.
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 20; ++i) walk.update(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(walk.done());
}

TEST(Paths, ALoopStartsAgainFromTheFirstKey) {
    path<float> blink = running({1, 0}, 1);
    blink.loop(true);
    // The third step exceeds the 0.5 s segment and lands on the first key. Its excess is dropped
    // there: the next 0.25 s are again half of the segment and give 0.5.
    expectSteps(blink, {{0.25f, 0.5f}, {0.25f, 0}, {0.25f, 1}, {0.25f, 0.5f}});
}

TEST(Paths, WithoutKeysOrTimeThereIsNothingToRun) {
    path<float> empty(1);
    EXPECT_FALSE(empty.run());
    EXPECT_EQ(empty.state(), State::Idle);
    EXPECT_EQ(empty.update(1), 0);

    path<float> timeless(0);
    timeless.push(3.0f);
    timeless.push(4.0f);
    EXPECT_FALSE(timeless.run());
    EXPECT_EQ(timeless.update(1), 3);

    // Prepared, it stays on its first key until it runs.
    path<RgbaF> colour(1);
    colour.push(RgbaF{1, 0, 0, 1});
    colour.push(RgbaF{0, 0, 1, 1});
    ASSERT_TRUE(colour.compute());
    EXPECT_EQ(colour.update(0.25f).r, 1);
    EXPECT_EQ(colour.state(), path<RgbaF>::State::Prepared);
    colour.run();
    // Half of the 0.5 s segment, so the 0.25 s passed in before run() did not count.
    EXPECT_FLOAT_EQ(colour.update(0.25f).b, 0.5f);
}

TEST(Paths, AResetEmptiesThePathButKeepsItsTime) {
    path<float> fade = running({0, 10}, 1);
    int calls = 0;
    fade.setFuncEnd(CallAction([&] { ++calls; }));
    fade.loop(true);
    // The loop flag and the end action go along with the keys, so the path below finishes and
    // calls nothing. The 1 s from the constructor stays: two new keys get 0.5 s each.
    fade.reset();
    EXPECT_EQ(fade.state(), State::Idle);
    fade.push(0.0f);
    fade.push(10.0f);
    fade.run();
    expectSteps(fade, {{0.25f, 5}, {0.5f, 10, State::Finished}});
    EXPECT_EQ(calls, 0);
}

TEST(Tweens, ASineTweenArrivesInHalfItsTime) {
    tween<float> rise;
    rise.set(0, 100, 1);
    EXPECT_EQ(rise.update(0.25f), 0);  // not running yet
    rise.bySin(true);
    rise.run();
    float elapsed = 0;
    for (float seconds : {0.125f, 0.25f, 0.375f, 0.5f}) {
        const float value = rise.update(seconds - elapsed);
        elapsed = seconds;
        // A quarter wave fills half of the given second: at 0.125 s the value is 100 * sin(22.5
        // degrees), about 38.3.
        EXPECT_NEAR(value, 100 * std::sin(kQuarter * seconds / 0.5f), 1e-3) << seconds;
    }
    EXPECT_FALSE(rise.done());
    EXPECT_FLOAT_EQ(rise.update(0.125f), 100);
    EXPECT_TRUE(rise.done());
}

TEST(Tweens, WithoutSineATweenSetsOutFromHalfWay) {
    tween<Point> slide;
    // The two flags are the loop and the sine, in that order.
    slide.start({0, 0}, {100, 200}, 1, false, false);
    const Point first = slide.update(0.001f);
    EXPECT_NEAR(first.x, 50, 0.01);
    EXPECT_NEAR(first.y, 100, 0.01);
    // It arrives all the same.
    const Point last = slide.update(0.499f);
    EXPECT_FLOAT_EQ(last.x, 100);
}

TEST(Tweens, ALoopingTweenSwingsBack) {
    tween<float> swing;
    swing.start(0, 100, 1, true);
    for (int i = 0; i < 5; ++i) swing.update(0.125f);
    // The fifth step, at 0.625 s, passes the end of the way out and turns round without its
    // excess. The sixth is 0.125 s into the way back, a quarter of it, which gives about 100 -
    // 38.3 = 61.7.
    EXPECT_FLOAT_EQ(swing.update(0.125f), 100 - 100 * std::sin(kQuarter / 4));
    EXPECT_FALSE(swing.done());
}

TEST(Tweens, ColoursEaseChannelByChannel) {
    tween<RgbaF> tint;
    tint.start({1, 0, 0, 1}, {0, 1, 0, 0}, 1);
    const RgbaF half = tint.update(1.0f / 6);  // a third of the quarter wave: sin is 1/2
    EXPECT_NEAR(half.r, 0.5f, 1e-5);
    EXPECT_NEAR(half.g, 0.5f, 1e-5);
    EXPECT_NEAR(half.a, 0.5f, 1e-5);
    EXPECT_EQ(half.b, 0);
}

}  // namespace
