#pragma once

#include "engine/application.h"

/// The game on the engine: its launch makes the director with every service and starts the logo;
/// going to the background pauses the game and coming back resumes it.
class GameApplication : public engine::Application {
public:
    static constexpr double kFrameInterval = 1.0 / 30;
    static constexpr const char* kFirstScene = "SceneLogo";

    /// The services stay until the process ends; only a test lets go of them, with the engine.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
