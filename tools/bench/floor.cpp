/*
 * Times a very cheap frame that still fills a window: one texture over four corners. runFloor
 * loads the driver, opens the window and makes its context, then builds the program and the
 * texture once, so that the timed frames only clear, draw, swap and wait. A failed window, context
 * or link throws through `require`.
 */
#include "bench/floor.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/samples.h"

namespace bench {
namespace {

// The corners run from 0 to 1 and serve twice: unchanged as texture coordinates, and stretched to
// the -1 to 1 of clip space, where 0.5 becomes 0.
constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 where;
    void main() {
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
        where = corner;
    })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 where;
    void main() {
        gl_FragColor = texture2D(picture, where);
    })";

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

GLuint shader(GLenum kind, const char* source) {
    const GLuint made = glCreateShader(kind);
    glShaderSource(made, 1, &source, nullptr);
    glCompileShader(made);
    return made;
}

GLuint program() {
    const GLuint made = glCreateProgram();
    for (const GLuint part :
         {shader(GL_VERTEX_SHADER, kVertexShader), shader(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        glAttachShader(made, part);
        glDeleteShader(part);
    }
    // Must come before the link, which fixes the attribute's place; runFloor feeds the corners
    // through 0.
    glBindAttribLocation(made, 0, "corner");
    glLinkProgram(made);
    GLint linked = GL_FALSE;
    glGetProgramiv(made, GL_LINK_STATUS, &linked);
    require(linked == GL_TRUE, "the floor's shaders do not build");
    return made;
}

/// A texture of the window's size, in stripes, so that every texel differs from its neighbours.
GLuint texture(int width, int height) {
    std::vector<uint32_t> texels(size_t(width) * size_t(height));
    // The product is cut to 32 bits, and the top byte, alpha on a little-endian machine, is forced
    // full.
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = 0xff000000u | uint32_t(i * 2654435761u);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    // Without mipmaps the default minifying filter would leave the texture incomplete, and OpenGL
    // ES 2 wants clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// The OpenGL ES 2 driver, loaded as the desktop host's window loads it: once, for the rest of
/// the process.
void loadGlDriver() {
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "no video");
    // Set before the window is made, which takes its pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    require(SDL_GL_LoadLibrary(nullptr) == 0, "no OpenGL ES 2");
}

}  // namespace

void runFloor(engine::Size window, int frames, Reporter& reporter) {
    const int width = int(window.width), height = int(window.height);
    loadGlDriver();
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> shown(
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
    require(shown != nullptr, "cannot open a window");
    // Declared after the window, so that it is destroyed before it.
    const std::unique_ptr<void, void (*)(void*)> context(SDL_GL_CreateContext(shown.get()),
                                                         SDL_GL_DeleteContext);
    require(context != nullptr, "cannot draw with OpenGL ES 2");
    // The swap is asked not to wait for the display's refresh, which would otherwise hide the cost
    // of the frame.
    SDL_GL_SetSwapInterval(0);

    glUseProgram(program());
    // Stays bound to texture unit 0, which the sampler reads by default.
    texture(width, height);
    // With no buffer bound, OpenGL keeps the pointer and reads the corners at each draw, so they
    // must outlive the last frame.
    static constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(shown.get());
        // The frame is done when its pixels are, whatever the swap waits for.
        glFinish();
    };

    // Kept out of the samples, as it marks the launch and may carry setup that later frames do
    // not.
    frame();
    reporter.firstFrame();
    Samples times;
    for (int i = 0; i < frames; ++i) times.add(timed(frame));
    reporter.figure("frame-median", times.median());
    reporter.figure("frame-p99", times.percentile(0.99));
}

}  // namespace bench
