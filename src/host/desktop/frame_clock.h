#pragma once

#include <chrono>

namespace desktop {

/// Keeps the game's steps to a fixed rate of the wall clock, however often the host looks.
///
/// Each step stands for exactly one interval, so a race lasts as many steps on a slow machine as
/// on a fast one. A host that falls far behind, or was stopped in a debugger, does not race to
/// catch up: the time beyond a few steps is let go.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kMostStepsAtOnce = 4;

    FrameClock(Clock::duration interval, Clock::time_point start);

    /// The steps that are due by `now`, at most `kMostStepsAtOnce`; they count as taken.
    int takeDueSteps(Clock::time_point now);
    /// When the next step falls due.
    Clock::time_point nextStep() const { return next_; }
    /// Starts counting afresh from `now`, as after the game was in the background.
    void restart(Clock::time_point now) { next_ = now + interval_; }

    Clock::duration interval() const { return interval_; }

private:
    Clock::duration interval_;
    Clock::time_point next_;
};

}  // namespace desktop
