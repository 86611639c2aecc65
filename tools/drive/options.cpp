/*
 * Turns the command line into the setup of a session and the name of a script, or into a Finish
 * that tells the program what to print and which status to return. Values are checked while CLI11
 * parses them; what needs a conversion or a fallback is filled in afterwards, once the parse has
 * succeeded.
 */
#include "drive/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <vector>

#include "host/desktop/language.h"
#include "host/desktop/locations.h"

namespace drive {
std::variant<Options, desktop::Finish> parseOptions(std::span<const std::string> arguments) {
    CLI::App app(
        "Plays Vexoria without a window, as fast as it goes, by a script of a player's "
        "input.",
        "vexoria-drive");
    Options options;
    std::string size = "640x960";
    uint32_t seed = 0;
    app.add_option("--size", size,
                   "The game's screen in pixels, no wider than 3:4, as 640x960 or 768x1024")
        ->type_name("WxH")
        ->check(CLI::Validator([](const std::string& text) { return desktop::whyNoSurface(text); },
                               "", ""));
    app.add_option("--lang", options.setup.language,
                   "The language of the texts, as pt or pt_BR, in place of the locale's")
        ->type_name("CODE")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return desktop::languageOfLocale(text).code.empty()
                           ? fmt::format("{} is no language, as pt or pt_BR", text)
                           : "";
            },
            "", ""));
    CLI::Option* seeded =
        app.add_option("--seed", seed, "Seeds the random numbers, so that a run repeats")
            ->type_name("N");
    app.add_option("--home", options.setup.home,
                   "Where the player's progress is kept; a new temporary directory otherwise")
        ->type_name("DIR");
    app.add_option("--package", options.setup.package,
                   "The game's files, in place of the package beside the program")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    CLI::Option* mix =
        app.add_option(
               "--mix", options.setup.mix,
               "Records what the speaker plays, frame by frame, as 22,050 Hz mono 16-bit WAV")
            ->type_name("FILE.wav");
    // Refused without --mix, since the parts' file names derive from the mix's path.
    app.add_flag("--mix-parts", options.setup.mixParts,
                 "Records beside the mix its music, engines and effects, and when each sound plays")
        ->needs(mix);
    app.add_option("SCRIPT", options.script, "The commands, one a line: a file, or - for the input")
        ->required();

    // CLI11 takes this vector last argument first: "--size 768x1024 run.txt" is passed as run.txt,
    // 768x1024, --size.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Caught before ParseError, its base class, or a request for help would end as an error.
        return desktop::Finish{.status = 0, .output = app.help()};
    } catch (const CLI::ParseError& error) {
        return desktop::Finish{
            .status = error.get_exit_code() ? error.get_exit_code() : 2,
            .error = fmt::format("vexoria-drive: {} (see vexoria-drive --help)\n", error.what())};
    }
    // The dereference relies on the validator having refused bad sizes, and on the default being a
    // good one.
    options.setup.surface = *desktop::surfaceSize(size);
    // Asking the option, not the value, keeps "--seed 0" apart from no seed at all.
    if (seeded->count() > 0) options.setup.seed = seed;
    if (options.setup.package.empty())
        options.setup.package =
            desktop::packageBeside(desktop::executablePath()).value_or(std::filesystem::path());
    return options;
}

}  // namespace drive
