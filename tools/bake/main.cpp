/*
 * Runs the one stage of the bake that the command line names. The table of stages serves both to
 * check that name and to find the function, so a new stage needs only a new entry and its header.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "bake/art/art.h"
#include "bake/config/config.h"
#include "bake/sound/sound.h"
#include "bake/text/text.h"
#include "bake/tracks/tracks.h"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const bake::Job&)> stages = {
        {"art", bake::bakeArt},   {"config", bake::bakeConfig}, {"sound", bake::bakeSound},
        {"text", bake::bakeText}, {"tracks", bake::bakeTracks},
    };

    std::string stage;
    bake::Job job;
    CLI::App app("Turns the text sources of Vexoria into the files of its package.");
    app.add_option("stage", stage, "What to bake")->required()->check(CLI::IsMember(stages));
    app.add_option("--content", job.content, "The sources")->required();
    app.add_option("--package", job.package, "Where the baked files go")->required();
    app.add_option("--review", job.review, "Also write enlarged pictures to review here");
    // This returns from `main` by itself when the arguments are wrong or help is asked for.
    CLI11_PARSE(app, argc, argv);

    try {
        stages.at(stage)(job);
    } catch (const std::exception& error) {
        // A mistake in a source arrives here with its file and line in the message, and the status
        // of 1 tells the calling build that the stage failed.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
