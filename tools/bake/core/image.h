#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Colour&) const = default;
};

/// Rows of texels, the top row first. A new image is transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// Outside the image, reading gives transparency and writing does nothing.
    Colour at(int x, int y) const { return contains(x, y) ? texels_[y * width_ + x] : Colour{}; }
    void set(int x, int y, Colour colour) {
        if (contains(x, y)) texels_[y * width_ + x] = colour;
    }

    /// Copies the texels of `other` that are not transparent, its top left corner at (x, y).
    void stamp(const Image& other, int x, int y);
    Image enlarged(int factor) const;

    std::string encodePng() const;
    std::string encodeJpeg() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> texels_;
};

}  // namespace bake
