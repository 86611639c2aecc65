#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "drive/random_play.h"
#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace drive {

/// Steps the game this many frames.
struct Wait {
    int frames;
};
/// Steps until the state's `key` (a name, or a path such as "cars.0.laps") has `value`.
struct Until {
    std::string key;
    std::string value;
    int limit;
};
/// Waits for a visible, enabled button showing that sprite frame, and taps its centre.
struct Press {
    std::string frame;
};
/// A short touch; points are in design units, from the top left.
struct Tap {
    engine::Point at;
};
struct Touch {
    int id;
    engine::TouchPhase phase;
    engine::Point at;
};
/// Holds the phone tilted this much to the side, in g, until told otherwise.
struct Tilt {
    double x;
};
struct Back {};
struct Background {};
struct Foreground {};
struct LoseContext {};
/// Switches the autopilot on, with a reaction time, or off; or drives without steering.
struct AutopilotSwitch {
    bool on;
    int reaction = 200;
    bool steers = true;
};
/// What a race of `PlayRaces` must come to.
enum class Expect {
    /// Gold, in one of the tries.
    Gold,
    /// No cup at all, in one try.
    NoCup,
    /// Anything but the win, in one try.
    Beaten,
    /// Whatever comes of one try: a measurement.
    Any,
};
/// Plays arcade races through the menus with the autopilot, each until it comes to what is
/// expected, and reports each race on a line.
struct PlayRaces {
    /// Counted from 1, in the order played.
    std::vector<int> races;
    /// Counted from 1; absent for the best car open to the race.
    std::optional<int> car;
    int tries = 5;
    Expect expect = Expect::Gold;
};
struct Shot {
    std::string file;
};
struct State {};

using Command = std::variant<Wait, Until, Press, Tap, Touch, Tilt, Back, Background, Foreground,
                             LoseContext, AutopilotSwitch, PlayRaces, Shot, State, RandomPlay>;

/// How many frames `until` and `press` wait before they fail.
inline constexpr int kDefaultLimit = 20000;

/// A command and the line of the script that it came from, counted from 1.
struct Step {
    int line;
    Command command;
};

/// A script that cannot be run, or a command that failed: what it says names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& why);
    int line() const { return line_; }

private:
    int line_;
};

/// One command a line. Blank lines and those starting with "#" are skipped. Throws `ScriptError`
/// at the first line that is no command.
std::vector<Step> parseScript(std::istream& text);

}  // namespace drive
