/*
 * Turns the text of a script into steps, checking names, counts and numbers before anything is
 * run. parseScript() drops blank lines and comments and gives each other line to a LineParser,
 * which chooses by the first word and hands over to the method for that command. Those methods
 * check the count of words before they index into them, with the command's name as word 0 and its
 * arguments from 1. A mistake goes through fail() and throws, so the caller gets either the whole
 * script or no steps at all.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <charconv>
#include <istream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace drive {
namespace {

// Extraction skips runs of whitespace, a trailing carriage return included, so a line with Windows
// endings gives the same words and a blank one gives none.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> found;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

/// What follows the command's name, for arguments that may hold spaces.
std::string rest(std::string_view line, std::string_view name) {
    // The name must occur in the line. Its first occurrence is the command itself, as only
    // whitespace can stand before it.
    std::string_view after = line.substr(line.find(name) + name.size());
    const auto first = after.find_first_not_of(" \t");
    if (first == after.npos) return {};
    after.remove_prefix(first);
    // Cuts trailing blanks and a carriage return but keeps inner spaces: of "a b \r", five
    // characters with the last wanted one at index 2, it removes 5 - 2 - 1 = 2.
    after.remove_suffix(after.size() - after.find_last_not_of(" \t\r") - 1);
    return std::string(after);
}

// The whole text must be the number: "12x" stops short of the end and gives nothing, and so do an
// empty word, a leading plus and a value too large for the type.
template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Parses one line that holds at least one word. It keeps only a view of the text, so the line must
// outlive the parser.
class LineParser {
public:
    LineParser(int line, std::string_view text) : line_(line), text_(text), words_(words(text)) {}

    Command parse() const {
        const std::string& name = words_[0];
        if (name == "wait") return Wait{frames(argument(1, 1))};
        if (name == "until") return until();
        // No count is checked here, because the frame's name may hold spaces and is taken from the
        // raw line.
        if (name == "press") return Press{text(name, "a sprite frame")};
        if (name == "tap") return Tap{point(1, 2)};
        if (name == "touch") return touch();
        if (name == "tilt") return Tilt{decimal(argument(1, 1))};
        if (name == "autopilot") return autopilot();
        if (name == "race") return races();
        if (name == "shot") return shot();
        if (name == "random") return random();
        static const std::map<std::string, Command, std::less<>> plain = {
            {"back", Back{}},
            {"background", Background{}},
            {"foreground", Foreground{}},
            {"lose-context", LoseContext{}},
            {"state", State{}},
        };
        if (const auto found = plain.find(name); found != plain.end()) {
            // Called only for its check, so that "back now" fails instead of losing a word
            // silently.
            argument(0, 0);
            return found->second;
        }
        fail(fmt::format("\"{}\" is no command", name));
    }

private:
    // Being noreturn, it lets callers use a value right after their check without an else.
    [[noreturn]] void fail(const std::string& why) const { throw ScriptError(line_, why); }

    /// The argument at `index`, once the count of arguments is checked to be `least` to `most`.
    const std::string& argument(size_t index, size_t least, size_t most = 0) const {
        const size_t count = words_.size() - 1;
        // Leaving out `most` asks for exactly `least` arguments. The message follows the range: 4
        // and 4 reads "4", 1 and 2 "1 or 2", 1 and 4 "1 to 4".
        most = std::max(most, least);
        if (count < least || count > most) {
            const std::string wanted = least == most       ? fmt::format("{}", least)
                                       : most == least + 1 ? fmt::format("{} or {}", least, most)
                                                           : fmt::format("{} to {}", least, most);
            fail(fmt::format("{} takes {} argument{}, not {}", words_[0], wanted,
                             most == 1 ? "" : "s", count));
        }
        static const std::string none;
        // Index 0 asks for the check alone and gets an empty string. Any other index must be no
        // greater than `least`, or the word may not be there.
        return index == 0 ? none : words_[index];
    }

    int whole(const std::string& word, const char* what) const {
        const auto value = number<int>(word);
        if (!value) fail(fmt::format("{} is no {}", word, what));
        return *value;
    }

    int frames(const std::string& word) const {
        const int value = whole(word, "count of frames");
        // Zero passes: `wait 0` steps nothing, and a limit of 0 looks once.
        if (value < 0) fail(fmt::format("{} is no count of frames", word));
        return value;
    }

    double decimal(const std::string& word) const {
        const auto value = number<double>(word);
        if (!value) fail(fmt::format("{} is no number", word));
        return *value;
    }

    engine::Point point(size_t x, size_t y) const {
        // The y coordinate is the last argument of a command, so its index is also the exact
        // count: 2 for `tap`, 4 for `touch`.
        argument(0, y);
        return {float(decimal(words_[x])), float(decimal(words_[y]))};
    }

    std::string text(std::string_view name, const char* what) const {
        std::string value = rest(text_, name);
        if (value.empty()) fail(fmt::format("{} needs {}", name, what));
        return value;
    }

    Command until() const {
        argument(0, 2, 3);
        return Until{.key = words_[1],
                     .value = words_[2],
                     .limit = words_.size() > 3 ? frames(words_[3]) : kDefaultLimit};
    }

    Command touch() const {
        argument(0, 4);
        static const std::map<std::string, engine::TouchPhase, std::less<>> phases = {
            {"down", engine::TouchPhase::Began},
            {"move", engine::TouchPhase::Moved},
            {"up", engine::TouchPhase::Ended},
        };
        const auto phase = phases.find(words_[2]);
        if (phase == phases.end()) fail(fmt::format("{} is not down, move or up", words_[2]));
        return Touch{.id = whole(words_[1], "finger"), .phase = phase->second, .at = point(3, 4)};
    }

    Command autopilot() const {
        const std::string& how = argument(1, 1, 2);
        // A second word is allowed only after "on", so "off 5" matches neither this nor the next
        // line and ends in the message below, which quotes both words.
        if (how == "straight" && words_.size() == 2)
            return AutopilotSwitch{.on = true, .steers = false};
        if (how == "off" && words_.size() == 2) return AutopilotSwitch{.on = false};
        if (how != "on")
            fail(fmt::format("autopilot is on [MS], off or straight, not {}",
                             rest(text_, "autopilot")));
        AutopilotSwitch on{.on = true};
        if (words_.size() > 2) {
            on.reaction = whole(words_[2], "reaction in milliseconds");
            if (on.reaction < 0) fail(fmt::format("{} is no reaction in milliseconds", words_[2]));
        }
        return on;
    }

    Command races() const {
        // One race list and up to three options, which may come in any order.
        argument(0, 1, 4);
        PlayRaces play{.races = raceList(words_[1])};
        // Remembers that tries= was written, to tell a given number from the default of 5.
        bool tried = false;
        for (size_t index = 2; index < words_.size(); ++index) {
            const std::string& option = words_[index];
            const auto equals = option.find('=');
            const std::string key = option.substr(0, equals);
            // An option without "=" gets an empty value, which the checks below turn down with a
            // message of their own.
            const std::string value = equals == option.npos ? "" : option.substr(equals + 1);
            if (key == "car") {
                // "best" leaves the car absent, which is how PlayRaces marks the best car open to
                // the race.
                if (value != "best") play.car = positive(value, "car number");
            } else if (key == "tries") {
                play.tries = positive(value, "number of tries");
                tried = true;
            } else if (key == "expect") {
                static const std::map<std::string, Expect, std::less<>> expected = {
                    {"gold", Expect::Gold},
                    {"none", Expect::NoCup},
                    {"beaten", Expect::Beaten},
                    {"any", Expect::Any}};
                const auto found = expected.find(value);
                if (found == expected.end())
                    fail(fmt::format("expect is gold, none, beaten or any, not {}", value));
                play.expect = found->second;
            } else {
                fail(fmt::format("{} is not car=, tries= or expect=", option));
            }
        }
        // Checked after the loop, so that the order of the options does not matter. `expect=none`
        // alone brings the default 5 down to 1, `expect=none tries=1` passes, and `expect=none
        // tries=3` fails.
        if (play.expect != Expect::Gold) {
            if (play.tries > 1 && tried) fail("only gold is worth more than one try");
            play.tries = 1;
        }
        return play;
    }

    int positive(const std::string& word, const char* what) const {
        const auto value = number<int>(word);
        if (!value || *value < 1) fail(fmt::format("{} is no {}", word, what));
        return *value;
    }

    /// "3", "1-50" or "34,36,38", counted from 1.
    std::vector<int> raceList(const std::string& word) const {
        std::vector<int> list;
        std::istringstream pieces(word);
        // Ranges and single numbers mix, and order and repeats are kept: "34,36-38" gives 34, 36,
        // 37, 38. A missing number, as in "3-" or "3,,5", reaches positive() as an empty word and
        // fails.
        for (std::string piece; std::getline(pieces, piece, ',');) {
            const auto dash = piece.find('-');
            const int first = positive(piece.substr(0, dash), "race number");
            const int last =
                dash == piece.npos ? first : positive(piece.substr(dash + 1), "race number");
            if (last < first) fail(fmt::format("{} runs backwards", piece));
            for (int race = first; race <= last; ++race) list.push_back(race);
        }
        if (list.empty()) fail("race needs race numbers, as 1-50 or 3,5");
        return list;
    }

    Command random() const {
        argument(0, 1, 2);
        // Without a seed it is 1, so the bare command draws the same numbers each time. A negative
        // seed wraps round: -1 becomes 4294967295.
        const int seed = words_.size() > 2 ? whole(words_[2], "seed") : 1;
        return RandomPlay{.frames = frames(words_[1]), .seed = static_cast<uint32_t>(seed)};
    }

    Command shot() const {
        std::string file = text("shot", "a file");
        // The comparison minds case, so a name ending in ".PNG" is turned down.
        if (!file.ends_with(".png")) fail(fmt::format("{} is no .png file", file));
        return Shot{std::move(file)};
    }

    int line_;
    std::string_view text_;
    std::vector<std::string> words_;
};

}  // namespace

ScriptError::ScriptError(int line, const std::string& why)
    : std::runtime_error(fmt::format("line {}: {}", line, why)), line_(line) {}

std::vector<Step> parseScript(std::istream& text) {
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Skipped lines count as well, so the number in a message is the line's place in the
        // script.
        ++number;
        const std::vector<std::string> found = words(line);
        // Only a "#" that opens the first word makes a comment; later in a line it belongs to the
        // arguments.
        if (found.empty() || found[0].starts_with('#')) continue;
        steps.push_back({number, LineParser(number, line).parse()});
    }
    return steps;
}

}  // namespace drive
