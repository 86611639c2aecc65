/*
 * Turns elapsed time into whole steps, keeping the remainder unless it restarts.
 */
#include "host/desktop/frame_clock.h"

namespace desktop {

FrameClock::FrameClock(Clock::duration interval, Clock::time_point start)
    : interval_(interval), next_(start + interval) {}

int FrameClock::takeDueSteps(Clock::time_point now) {
    if (now < next_) return 0;
    // At a 10 ms interval, 25 ms past next_ gives 2 + 1 = 3 steps.
    const auto due = (now - next_) / interval_ + 1;
    if (due > kMostStepsAtOnce) {
        restart(now);
        return kMostStepsAtOnce;
    }
    next_ += due * interval_;
    return static_cast<int>(due);
}

}  // namespace desktop
