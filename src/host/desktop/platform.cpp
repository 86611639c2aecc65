/*
 * Joins the desktop host, the online services and the engine into one thing that can be stepped.
 * The constructor sets the directories and the frame size through engine::files() and
 * engine::director(), so they are in place before runGame starts the game; steps come after that.
 */
#include "host/desktop/platform.h"

#include "engine/director.h"
#include "engine/io/files.h"
#include "game/app/game_application.h"

namespace desktop {

Platform::Platform(const Setup& setup)
    : host_(setup.language), services_(setup.services), engine_(host_) {
    // The handler captures this, so a Platform has to stay at its address while the host may call
    // it.
    host_.askFirst(
        [this](const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) {
            return services_.callStatic(method, arguments);
        });
    engine::Files& files = engine::files();
    files.setPackageDirectory(setup.locations.package.string());
    files.setWritablePath(setup.locations.cache());
    files.setStorePath(setup.locations.store());
    engine::director().setFrameSize(setup.surface);
}

bool Platform::runGame(soundkit::Output output) {
    // Before the game's sound manager opens its speaker.
    soundkit::setOutput(output);
    return engine_.run(std::make_unique<GameApplication>());
}

void Platform::step(float dt) {
    services_.deliver();
    engine_.step(dt);
}

}  // namespace desktop
