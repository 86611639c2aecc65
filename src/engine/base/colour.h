#pragma once

#include <cstdint>

namespace engine {

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Rgb8&) const = default;
};

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba8&) const = default;

    /// The colour multiplied by its own alpha.
    constexpr Rgba8 premultiplied() const {
        const auto scaled = [this](uint8_t channel) { return uint8_t((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

/// Channels from 0 to 1.
struct RgbaF {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const RgbaF&) const = default;
    constexpr RgbaF operator+(RgbaF o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr RgbaF operator-(RgbaF o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr RgbaF operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Rgb8 kBlack{0, 0, 0};
inline constexpr Rgb8 kWhite{255, 255, 255};
inline constexpr Rgb8 kRed{255, 0, 0};
inline constexpr Rgb8 kGreen{0, 255, 0};
inline constexpr Rgb8 kYellow{255, 255, 0};

}  // namespace engine
