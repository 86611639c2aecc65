/*
 * Makes a hidden SDL window with an OpenGL ES context on it. The first surface loads the driver
 * for the whole process, and later ones reuse it.
 */
#include "common/offscreen_surface.h"

#include <SDL.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(std::string("no offscreen GL: ") + SDL_GetError());
}

/// For the rest of the process: the driver is slow to load, and leaks when it is unloaded.
void loadDriver() {
    // Without this SDL turns an interrupt into a quit event, and Ctrl+C would not end the program
    // by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    require(SDL_VideoInit("offscreen") == 0);
    // Attributes count only for windows and contexts made after they are set.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    require(SDL_GL_LoadLibrary(nullptr) == 0);
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    static std::once_flag loaded;
    // If loading throws, the flag stays unset and the next surface tries again.
    std::call_once(loaded, loadDriver);
    window_.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    require(window_ != nullptr);
    createContext();
}

void OffscreenSurface::loseContext() {
    // The old context goes first; createContext alone would make the new one while the old still
    // lived.
    context_.reset();
    createContext();
}

void OffscreenSurface::createContext() {
    context_.reset(SDL_GL_CreateContext(window_.get()));
    require(context_ != nullptr);
}

}  // namespace tools
