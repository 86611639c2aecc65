#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "drive/autopilot.h"
#include "drive/script.h"

namespace drive {

class Session;

/// Carries out a script's commands on a running game, one after the other.
class Runner {
public:
    /// `state` lines go to `out`. A `press` fails after `pressLimit` frames.
    Runner(Session& session, std::ostream& out, int pressLimit = kDefaultLimit);

    /// Throws `ScriptError`, naming its line, at the first command that fails.
    void run(const std::vector<Step>& steps);
    void run(const Step& step);

    struct Timing {
        int64_t frames = 0;
        int64_t drawn = 0;
        std::chrono::duration<double> stepping{};
        /// Drawing the shots and reading their pixels back, but not saving them.
        std::chrono::duration<double> drawing{};
    };
    const Timing& timing() const { return timing_; }

private:
    /// The autopilot, if it is on, then one frame of the game.
    void frame();
    /// A finger down, a frame, and up again, in view points.
    void tap(engine::Point view);
    void execute(const Command& command, int line);
    void drive(bool on);
    void races(const PlayRaces& command, int line);
    void until(const Until& command, int line);
    void press(const Press& command, int line);
    void shot(const Shot& command, int line);
    void random(const RandomPlay& command, int line);

    Session& session_;
    std::ostream& out_;
    Autopilot autopilot_;
    int pressLimit_;
    bool autopiloting_ = false;
    Timing timing_;
};

}  // namespace drive
