/*
 * Collects textured quads into a run of triangles and sends each run to OpenGL ES 2 in one draw
 * call. Quads on their way to the screen go through drawMapped, which flushes the run when the
 * texture changes. drawFrame and drawInto flush it too, because a run belongs to the pass it was
 * collected in. prepareContext has to come before startPass, which sets a uniform of the program
 * made current there. Textures are uploaded by bind when a flush or a new render target first
 * needs them, and context_ tells names of the present context from stale ones.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

// These locations are shared by buildProgram, prepareContext and flush, so none of them has to ask
// GL for an attribute's place.
enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    uniform vec4 toClip;
    varying vec2 where;
    varying vec4 colour;
    void main() {
        gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
        where = texel;
        colour = tint;
    })";

// Texture coordinates need the higher precision where there is one: mediump may resolve only about
// 1/1024, which is two texels in a picture 2048 wide. The sampler is never set, so it keeps its
// initial value 0, the unit that prepareContext makes active.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 where;
    varying vec4 colour;
    void main() {
        gl_FragColor = texture2D(picture, where) * colour;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile shows up here as well, because the program then cannot link.
    if (!linked) log(LogPriority::Error, "engine", "the shaders do not build");
    return program;
}

/// How far inside its rectangle a quad samples along one side, so that no neighbour bleeds in.
/// Corners snap to a sixteenth of a pixel at worst, and linear sampling reaches half a texel.
float inset(float texels, Point side, Sampling sampling) {
    constexpr float kLeast = 1.0f / 256, kMost = 0.5f, kSnap = 1.0f / 16;
    // The floor keeps the division below from dividing by zero when a side has collapsed to a
    // point.
    const float pixels = std::max({std::abs(side.x), std::abs(side.y), kLeast});
    // With nearest sampling, 16 texels over 32 pixels give 16 / 32 / 16 = 1/32 of a texel. Strong
    // shrinking is capped at half a texel, so that even a single texel is left with its centre and
    // not with a reversed range.
    const float amount = sampling == Sampling::Linear
                             ? kMost
                             : std::clamp(std::abs(texels) / pixels * kSnap, kLeast, kMost);
    // The sign follows the extent, so a mirrored rectangle also shrinks inwards: linear, from 10
    // with width -4, it becomes 9.5 with width -3.
    return std::copysign(amount, texels);
}

}  // namespace

void Renderer::drawFrame(Size size, const std::function<void()>& paint) {
    prepareContext();
    drawCalls_ = 0;
    GLint framebuffer = 0;
    // The host's framebuffer need not be number 0, so the one bound on entry is taken as the
    // frame's, and drawInto can return to it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    startPass({.framebuffer = static_cast<GLuint>(framebuffer), .size = size});
    glClear(GL_COLOR_BUFFER_BIT);
    paint();
    flush();
}

void Renderer::drawInto(RenderTarget& target, const std::function<void()>& paint) {
    // Quads collected so far belong to the outer pass and must be drawn before the framebuffer
    // changes.
    flush();
    Texture& texture = target.texture();
    if (!target.framebuffer_.belongsTo(context_)) {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        target.framebuffer_.assign(name, context_);
        // Binding gives the texture its name and storage, which must exist before it can be
        // attached.
        bind(texture);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture.name_.get(), 0);
    }

    // The copy lives on the stack, so calls can nest. Going back through startPass does not clear,
    // and what the outer pass had drawn remains.
    const Pass outer = pass_;
    startPass({target.framebuffer_.get(), texture.bounds().size, /*topRowFirst=*/true});
    glClear(GL_COLOR_BUFFER_BIT);
    paint();
    flush();
    startPass(outer);
}

Rect Renderer::sampledPart(const Texture& texture, const Rect& texels, const Corners& corners) {
    const float insetX = inset(texels.size.width, corners[1] - corners[0], texture.sampling_);
    const float insetY = inset(texels.size.height, corners[3] - corners[0], texture.sampling_);
    return {texels.origin + Point{insetX, insetY},
            {texels.size.width - 2 * insetX, texels.size.height - 2 * insetY}};
}

void Renderer::drawQuad(Texture& texture, const Rect& texels, const Corners& corners, Rgba8 tint) {
    if (isOffScreen(corners)) return;
    const Rect part = sampledPart(texture, texels, corners);
    // Texel rows count downwards while corners start at the bottom left, so the bottom corners
    // take the larger y.
    const float left = part.minX(), right = part.maxX(), top = part.minY(), bottom = part.maxY();
    drawMapped(texture, {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, corners,
               tint);
}

void Renderer::drawQuad(Texture& texture, const Rect& texels, const Transform& toScreen,
                        const Rect& area, Rgba8 tint) {
    drawQuad(texture, texels, mapped(toScreen, cornersOf(area)), tint);
}

void Renderer::drawMapped(Texture& texture, const Corners& texels, const Corners& corners,
                          Rgba8 tint) {
    if (tint.a == 0) return;
    // The run holds a reference to its texture, which therefore survives until flush even if its
    // last user lets go of it.
    if (runTexture_.get() != &texture) {
        flush();
        runTexture_ = &texture;
    }
    // One translucent quad turns blending on for the whole run. The opaque quads in it look the
    // same either way, as an alpha of 1 replaces what is beneath.
    runOpaque_ = runOpaque_ && texture.opaque_ && tint.a == 255;
    const Size size = texture.bounds().size;
    const Rgba8 colour = tint.premultiplied();
    // Two triangles share the diagonal from corner 0 to corner 2; texels are scaled to the range 0
    // to 1 that GL samples by.
    for (const int i : {0, 1, 2, 0, 2, 3})
        run_.push_back({corners[i], {texels[i].x / size.width, texels[i].y / size.height}, colour});
}

void Renderer::fill(const Transform& toScreen, const Rect& area, Rgba8 colour) {
    // A single white texel, made on first use, lets the tint alone decide the colour, so that
    // plain areas need no second shader.
    if (!white_) white_ = make<Texture>(Image{1, 1, {kUntinted}});
    drawQuad(*white_, white_->bounds(), toScreen, area, colour);
}

void Renderer::forgetContext() {
    // Makes no GL call. The empty pointer has the next prepareContext build a new program, and
    // names made under the old pointer no longer match.
    context_.reset();
}

// Being static, this cannot flush: quads still waiting in a run are not in the result.
Image Renderer::readPixels(Size size) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * image.width; };
    // GL delivers the bottom row first and an Image starts at the top, so rows are swapped in
    // pairs. Of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::prepareContext() {
    if (!context_) {
        context_ = std::make_shared<GlGarbage>();
        program_ = buildProgram();
        toClipUniform_ = glGetUniformLocation(program_, "toClip");
    }
    // Names given up since the last frame are deleted here, where the context is known to be
    // current. Taking the lists out leaves them empty, so no name is deleted twice.
    const GlGarbage garbage = std::exchange(*context_, {});
    glDeleteFramebuffers(garbage.framebuffers.size(), garbage.framebuffers.data());
    glDeleteTextures(garbage.textures.size(), garbage.textures.data());

    // The host may have drawn with the context since the last frame.
    glUseProgram(program_);
    // With a buffer bound, the addresses that flush passes would be read as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Attribute attribute : {kPosition, kTexel, kTint})
        glEnableVertexAttribArray(attribute);
    // Colours are already multiplied by their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // The alpha of 1 matters for render targets, whose textures count as opaque and may be drawn
    // without blending.
    glClearColor(0, 0, 0, 1);
}

void Renderer::startPass(const Pass& pass) {
    pass_ = pass;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(0, 0, static_cast<int>(pass.size.width), static_cast<int>(pass.size.height));
    // For a window 600 high, y = 0 maps to -1 and y = 600 to 1. For a texture the signs swap,
    // which puts the picture's top into the first row of memory.
    const float up = pass.topRowFirst ? -1 : 1;
    glUniform4f(toClipUniform_, 2 / pass.size.width, up * 2 / pass.size.height, -1, -up);
}

void Renderer::bind(Texture& texture) {
    if (texture.name_.belongsTo(context_)) {
        glBindTexture(GL_TEXTURE_2D, texture.name_.get());
    } else {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.name_.assign(name, context_);
        glBindTexture(GL_TEXTURE_2D, name);
        const Image& image = texture.image_;
        // A null pointer only reserves storage, which is what a texture to be drawn into needs.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.empty() ? nullptr : image.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Set on every bind, as the sampling may have changed since the upload. The filter GL starts
    // with would also expect mipmaps, which are not made.
    const GLint filter = texture.sampling_ == Sampling::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Renderer::flush() {
    if (run_.empty()) return;
    bind(*runTexture_);
    (runOpaque_ ? glDisable : glEnable)(GL_BLEND);
    const Vertex& first = run_.front();
    // The pointers lead straight into run_, which GL reads during glDrawArrays, so the run may be
    // cleared right afterwards.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, run_.size());
    ++drawCalls_;

    run_.clear();
    runTexture_.reset();
    runOpaque_ = true;
}

// Tests the box around the corners, so a rotated quad may pass though none of it shows. Touching
// an edge from outside counts as off screen.
bool Renderer::isOffScreen(const Corners& c) const {
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [bottom, top] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return right <= 0 || top <= 0 || left >= pass_.size.width || bottom >= pass_.size.height;
}

}  // namespace engine
