#pragma once

#include <iosfwd>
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
struct AutopilotSwitch {
    bool on;
};
struct Shot {
    std::string file;
};
struct State {};

using Command = std::variant<Wait, Until, Press, Tap, Touch, Tilt, Back, Background, Foreground,
                             LoseContext, AutopilotSwitch, Shot, State, RandomPlay>;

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
