/*
 * Checks how many game steps a FrameClock gives out for the time that has passed. The times are
 * handed in, counted from a fixed start, so nothing sleeps and the results do not hang on the
 * machine's speed.
 */
#include <gmock/gmock.h>

#include "host/desktop/frame_clock.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Clock = FrameClock::Clock;

const Clock::time_point kStart{100s};

TEST(FrameClock, StepsOncePerIntervalThatHasPassed) {
    FrameClock clock(10ms, kStart);
    // At 41 ms the steps of 20, 30 and 40 ms are due, which makes 3, and asking again at 41 ms
    // gives 0. At 79 ms those of 60 and 70 ms are due, and 80 ms comes next.
    struct Case {
        std::chrono::milliseconds at;
        int steps;
    };
    // Looked at irregularly, as a busy host would, it still steps once per interval in all.
    for (const auto& [at, steps] : {Case{5ms, 0}, Case{10ms, 1}, Case{19ms, 0}, Case{41ms, 3},
                                    Case{41ms, 0}, Case{50ms, 1}, Case{79ms, 2}})
        EXPECT_EQ(clock.takeDueSteps(kStart + at), steps) << at.count() << " ms";
    EXPECT_EQ(clock.nextStep(), kStart + 80ms);
}

TEST(FrameClock, LetsALongStallGoInsteadOfRacingToCatchUp) {
    FrameClock clock(10ms, kStart);
    // Two seconds hold 200 intervals of 10 ms, but the clock gives only its limit and drops the
    // rest. The next step is then counted from the moment of asking.
    EXPECT_EQ(clock.takeDueSteps(kStart + 2s), FrameClock::kMostStepsAtOnce);
    EXPECT_EQ(clock.nextStep(), kStart + 2s + 10ms);
    EXPECT_EQ(clock.takeDueSteps(kStart + 2s + 10ms), 1);
}

TEST(FrameClock, StartsAfreshAfterARestart) {
    FrameClock clock(10ms, kStart);
    clock.restart(kStart + 1h);
    EXPECT_EQ(clock.takeDueSteps(kStart + 1h + 9ms), 0);
    EXPECT_EQ(clock.takeDueSteps(kStart + 1h + 10ms), 1);
}

}  // namespace
}  // namespace desktop
