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

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> found;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

/// What follows the command's name, for arguments that may hold spaces.
std::string rest(std::string_view line, std::string_view name) {
    std::string_view after = line.substr(line.find(name) + name.size());
    const auto first = after.find_first_not_of(" \t");
    if (first == after.npos) return {};
    after.remove_prefix(first);
    after.remove_suffix(after.size() - after.find_last_not_of(" \t\r") - 1);
    return std::string(after);
}

template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

class LineParser {
public:
    LineParser(int line, std::string_view text) : line_(line), text_(text), words_(words(text)) {}

    Command parse() const {
        const std::string& name = words_[0];
        if (name == "wait") return Wait{frames(argument(1, 1))};
        if (name == "until") return until();
        if (name == "press") return Press{text(name, "a sprite frame")};
        if (name == "tap") return Tap{point(1, 2)};
        if (name == "touch") return touch();
        if (name == "tilt") return Tilt{decimal(argument(1, 1))};
        if (name == "autopilot") return AutopilotSwitch{onOrOff(argument(1, 1))};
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
            argument(0, 0);
            return found->second;
        }
        fail(fmt::format("\"{}\" is no command", name));
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw ScriptError(line_, why); }

    /// The argument at `index`, once the count of arguments is checked to be `least` to `most`.
    const std::string& argument(size_t index, size_t least, size_t most = 0) const {
        const size_t count = words_.size() - 1;
        most = std::max(most, least);
        if (count < least || count > most) {
            const std::string wanted =
                least == most ? fmt::format("{}", least) : fmt::format("{} or {}", least, most);
            fail(fmt::format("{} takes {} argument{}, not {}", words_[0], wanted,
                             most == 1 ? "" : "s", count));
        }
        static const std::string none;
        return index == 0 ? none : words_[index];
    }

    int whole(const std::string& word, const char* what) const {
        const auto value = number<int>(word);
        if (!value) fail(fmt::format("{} is no {}", word, what));
        return *value;
    }

    int frames(const std::string& word) const {
        const int value = whole(word, "count of frames");
        if (value < 0) fail(fmt::format("{} is no count of frames", word));
        return value;
    }

    double decimal(const std::string& word) const {
        const auto value = number<double>(word);
        if (!value) fail(fmt::format("{} is no number", word));
        return *value;
    }

    engine::Point point(size_t x, size_t y) const {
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

    bool onOrOff(const std::string& word) const {
        if (word != "on" && word != "off") fail(fmt::format("{} is not on or off", word));
        return word == "on";
    }

    Command random() const {
        argument(0, 1, 2);
        const int seed = words_.size() > 2 ? whole(words_[2], "seed") : 1;
        return RandomPlay{.frames = frames(words_[1]), .seed = static_cast<uint32_t>(seed)};
    }

    Command shot() const {
        std::string file = text("shot", "a file");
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
        ++number;
        const std::vector<std::string> found = words(line);
        if (found.empty() || found[0].starts_with('#')) continue;
        steps.push_back({number, LineParser(number, line).parse()});
    }
    return steps;
}

}  // namespace drive
