#pragma once

#include <memory>

struct SDL_Window;

namespace tools {

/// A current OpenGL ES 2 context with real pixels and no display.
class OffscreenSurface {
public:
    /// Throws std::runtime_error when there is no GL to be had.
    OffscreenSurface(int width, int height);

    /// Destroys the context with all that it holds and makes a new one, as a phone may.
    void loseContext();

private:
    void createContext();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tools
