#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/host.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"

namespace engine {

/// The engine as its host sees it. There is at most one, and while it lives the accessors beside
/// each service (`director()`, `files()`, `textureCache()` and so on) lead to its services.
///
/// A host makes it, gives `files()` its directories and `director()` its frame size, runs an
/// application, and then calls the entries below, all on one thread. Only `draw` needs GL.
class Engine {
public:
    explicit Engine(Host& host);
    /// The running scene exits, then the application is destroyed, then the services.
    ~Engine();

    static Engine* instance();

    /// Keeps the application and launches it.
    bool run(std::unique_ptr<Application> application);

    void step(float dt);
    /// Draws into the bound framebuffer, with a node of the host's own on top if there is one.
    void draw(Node* overlay = nullptr);
    /// Call when the GL context is a new one.
    void reloadGraphics();

    void touch(TouchPhase phase, int id, Point view);
    void backKey();
    void accelerate(const Acceleration& acceleration);
    void enterBackground();
    void enterForeground();

    struct Services;

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
};

}  // namespace engine
