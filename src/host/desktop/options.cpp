/*
 * Turns the command line into Options, or into a Finish when the program should print something
 * and end. CLI11 runs the validators while it parses, so a bad size or language arrives as a
 * ParseError carrying the text that whyNoSurface or checkLanguage returned. The size stays a
 * string until parsing has succeeded and is only then converted.
 */
#include "host/desktop/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <vector>

#include "host/desktop/language.h"

namespace desktop {
namespace {

// Beyond this a GL driver is unlikely to give a framebuffer to draw the surface into.
constexpr int kLargestSide = 8192;
// The widest screen that every layout fits, width to height.
constexpr int kUprightWidth = 3;
constexpr int kUprightHeight = 4;

std::optional<int> side(std::string_view text) {
    int value = 0;
    // from_chars skips no spaces and takes no plus sign; the test of `end` refuses trailing text,
    // so "640px" fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kLargestSide) return std::nullopt;
    return value;
}

std::optional<engine::Size> sides(std::string_view text) {
    // Split at the first x: "640x960x2" leaves "960x2" as the height, which side() refuses.
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const std::optional<int> width = side(text.substr(0, cross));
    const std::optional<int> height = side(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{float(*width), float(*height)};
}

std::string checkLanguage(const std::string& text) {
    // For CLI11 an empty string from a validator means that the value is accepted.
    return languageOfLocale(text).code.empty()
               ? fmt::format("{} is no language: give two letters, as pt, or pt_BR", text)
               : "";
}

}  // namespace

// The proportions are compared by cross-multiplying, which avoids a rounded quotient: 768x1024
// gives 3072 against 3072 and passes, 960x640 gives 3840 against 1920 and is refused.
std::string whyNoSurface(std::string_view text) {
    const std::optional<engine::Size> size = sides(text);
    if (!size)
        return fmt::format(
            "{} is no size: give the width and the height, 1 to {} pixels each, "
            "as 640x960",
            text, kLargestSide);
    // The screens are laid out for a phone held upright, from 3:4 to a tall phone; on a wider
    // one the lists run off the bottom and keys fall under one another.
    if (size->width * kUprightHeight > size->height * kUprightWidth)
        return fmt::format("{} is wider than 3:4: the game is held upright, as 640x960 or 768x1024",
                           text);
    return "";
}

std::optional<engine::Size> surfaceSize(std::string_view text) {
    return whyNoSurface(text).empty() ? sides(text) : std::nullopt;
}

std::variant<Options, Finish> parseOptions(std::span<const std::string> arguments) {
    CLI::App app("Vexoria, a racing game of little cars seen from above.", "vexoria");
    // Must itself be an acceptable size, as it is converted below when no --size is given.
    std::string size = "640x960";
    Options options;
    // CLI11 keeps references to `size` and the fields of `options` and writes to them during
    // parse, so they must live until then.
    app.add_option("--size", size,
                   "The game's screen in pixels, no wider than 3:4, as 640x960 or 768x1024")
        ->type_name("WxH")
        ->check(CLI::Validator([](const std::string& text) { return whyNoSurface(text); }, "", ""));
    app.add_option("--lang", options.language,
                   "The language of the texts, as pt or pt_BR, in place of the locale's")
        ->type_name("CODE")
        ->check(CLI::Validator(checkLanguage, "", ""));
    app.add_option("--home", options.home,
                   "Where the player's progress is kept, in place of $XDG_DATA_HOME/vexoria")
        ->type_name("DIR");
    app.footer(
        "The mouse is a finger on the screen and Escape the back key. In a race, Left and Right "
        "(or A and D) steer, Up (W) is the gas pedal and Down (S) the brake, whichever the "
        "controls have.");

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CallForHelp is itself a ParseError, so its handler has to stand first.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Finish{.status = 0, .output = app.help()};
    } catch (const CLI::ParseError& error) {
        // A zero status from CLI11 becomes 2, so that an error does not end the program with
        // success.
        return Finish{.status = error.get_exit_code() ? error.get_exit_code() : 2,
                      .error = fmt::format("vexoria: {} (see vexoria --help)\n", error.what())};
    }
    options.surface = *surfaceSize(size);
    return options;
}

}  // namespace desktop
