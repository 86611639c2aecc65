#pragma once

namespace engine {

/// The program that runs on the engine: see `Engine::run`.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the program up and runs its first scene. False when it cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
