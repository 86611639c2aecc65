/*
 * Implements copying, enlarging and encoding for an image held as one row-by-row array of colours.
 * The encoders read that array as raw bytes and collect their output in a string through `append`.
 */
#include "bake/core/image.h"

#include <stb_image_write.h>

namespace bake {
namespace {

// This has to match `Colour`, whose four bytes are r, g, b and a in that order.
constexpr int kChannels = 4;
constexpr int kJpegQuality = 98;

// The encoder may deliver its output in several pieces, so each is added to the string behind
// `bytes`.
void append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

}  // namespace

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), texels_(static_cast<size_t>(width) * height, fill) {}

// Nothing is blended: a half-transparent texel replaces the one below it, alpha included. Parts
// beyond the edges are dropped.
void Image::stamp(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row)
        for (int column = 0; column < other.width_; ++column)
            if (const Colour colour = other.at(column, row); colour.a != 0)
                set(x + column, y + row, colour);
}

Image Image::enlarged(int factor) const {
    Image result(width_ * factor, height_ * factor);
    for (int y = 0; y < result.height_; ++y)
        for (int x = 0; x < result.width_; ++x) result.set(x, y, at(x / factor, y / factor));
    return result;
}

std::string Image::encodePng() const {
    std::string bytes;
    stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, texels_.data(), 0);
    return bytes;
}

std::string Image::encodeJpeg() const {
    std::string bytes;
    // JPEG has no alpha, so a transparent texel shows its stored colour, which is black for a
    // default `Colour`.
    stbi_write_jpg_to_func(append, &bytes, width_, height_, kChannels, texels_.data(),
                           kJpegQuality);
    return bytes;
}

}  // namespace bake
