#pragma once

#include <chrono>

#include "engine/engine.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/locations.h"
#include "host/services/online_services.h"
#include "soundkit/speaker.h"

namespace desktop {

/// The game always steps by this much, so that a lap time does not depend on the machine.
inline constexpr float kStepSeconds = 1.0f / 30;
inline constexpr std::chrono::nanoseconds kStepInterval =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / 30;

/// What the game runs on, less the screen: the engine with the desktop's services, its files
/// where they belong and the surface of the chosen size. A window shows it; a tool may drive it
/// without one. The Java calls that the desktop itself does not answer go to the online
/// services, and those services' answers arrive at the start of each step.
class Platform {
public:
    struct Setup {
        engine::Size surface;
        Language language;
        Locations locations;
        host::services::OnlineServices::Options services;
    };

    explicit Platform(const Setup& setup);

    DesktopHost& host() { return host_; }
    engine::Engine& engine() { return engine_; }
    host::services::OnlineServices& services() { return services_; }

    /// Starts the game itself, its sounds going to `output`. False when it cannot start.
    bool runGame(soundkit::Output output = soundkit::Output::Device);
    /// The services' answers, then one step of the game.
    void step(float dt = kStepSeconds);

private:
    DesktopHost host_;
    host::services::OnlineServices services_;
    engine::Engine engine_;
};

}  // namespace desktop
