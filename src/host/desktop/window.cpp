#include "host/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "host/desktop/letterbox.h"

namespace desktop {
namespace {

// Room left on the desktop for the window's frame and title.
constexpr float kDecorations = 64;
constexpr int kSmallestSide = 120;
/// When the desktop does not say how much room it has.
constexpr engine::Size kUnknownArea{640, 960};

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

constexpr const char* kNoDisplay = "there is no display to open a window on";
constexpr const char* kNoGl = "cannot draw with OpenGL ES 2";

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Whether SDL draws nowhere, as a test or a tool may ask with SDL_VIDEODRIVER.
bool drawsNowhere() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "offscreen" || driver == "dummy";
}

/// Without a display SDL falls back on drawing nowhere, which only a test would ask for.
void requireDisplay(bool initialised) {
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!initialised && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw std::runtime_error(fmt::format("{}: DISPLAY is not set", kNoDisplay));
    if (initialised && drawsNowhere())
        throw std::runtime_error(
            isSet("DISPLAY") ? fmt::format("cannot reach the display {}", std::getenv("DISPLAY"))
                             : kNoDisplay);
}

/// The desktop's room for a window, less its frame.
engine::Size usableArea() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0)
        return kUnknownArea;
    return {float(usable.w), std::max(float(usable.h) - kDecorations, float(kSmallestSide))};
}

/// Drawing nowhere, there is no desktop to make room on: the window shows the surface pixel for
/// pixel.
engine::Size windowSize(engine::Size surface) {
    return drawsNowhere() ? surface : windowSizeFor(surface, usableArea());
}

/// Loads the GL driver once for the rest of the process. SDL loads it with each window and unloads
/// it with the last one otherwise: loading it again is slow, and unloading it leaks.
void keepGlDriver() {
    static std::once_flag loaded;
    std::call_once(loaded, [] { require(SDL_GL_LoadLibrary(nullptr) == 0, kNoGl); });
}

}  // namespace

Window::Window(engine::Size surface)
    : surface_(surface),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    requireDisplay(false);
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, kNoDisplay);
    requireDisplay(true);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    keepGlDriver();

    const engine::Size size = windowSize(surface);
    window_.reset(SDL_CreateWindow(
        "Vexoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
        int(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(window_ != nullptr, "cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    require(context_ != nullptr, kNoGl);
    // The host keeps its own time; waiting for the display would only take from it.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    picture_.reset();
    context_.reset();
    window_.reset();
    // SDL itself, and its GL driver, stay till the process ends.
}

engine::Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {float(width), float(height)};
}

engine::Size Window::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {float(width), float(height)};
}

void Window::present(engine::Node* overlay) {
    const engine::Size drawable = drawableSize();
    if (drawable.width < 1 || drawable.height < 1) return;
    engine::Renderer& renderer = engine::renderer();
    const auto drawGame = [&] {
        engine::director().draw(renderer);
        if (overlay) overlay->visit(renderer);
    };
    // A window of the surface's own size shows the game as it is drawn.
    if (drawable == surface_) {
        renderer.drawFrame(drawable, drawGame);
    } else {
        if (!picture_) picture_.emplace(int(surface_.width), int(surface_.height));
        const Letterbox letterbox(surface_, drawable);
        engine::Texture& picture = picture_->texture();
        // Whole multiples keep the pixels square; anything else is smoothed.
        const bool whole = letterbox.scale() == std::floor(letterbox.scale());
        picture.setSampling(whole ? engine::Sampling::Nearest : engine::Sampling::Linear);
        renderer.drawFrame(drawable, [&] {
            renderer.drawInto(*picture_, drawGame);
            // The window's rows go upwards, the letterbox's downwards.
            engine::Rect place = letterbox.picture();
            place.origin.y = drawable.height - place.maxY();
            renderer.drawQuad(picture, picture.bounds(), engine::Renderer::cornersOf(place),
                              engine::Renderer::kUntinted);
        });
    }
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
