#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frw/core/types.h"

/// What the ground is made of, one byte for each 2 x 2 world units, from the top left.
struct TrackMask {
    static constexpr int kSide = 800;
    static constexpr float kUnitsPerCell = 2;
    /// Every other value is road.
    static constexpr uint8_t kWall = 0;
    static constexpr uint8_t kOffRoad = 255;

    static constexpr bool isRoad(uint8_t terrain) {
        return terrain != kWall && terrain != kOffRoad;
    }

    /// Nothing outside the mask.
    std::optional<uint8_t> atCell(Point cell) const {
        if (!(cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide)) return std::nullopt;
        return cells[static_cast<int>(cell.y) * kSide + static_cast<int>(cell.x)];
    }
    std::optional<uint8_t> at(Point world) const { return atCell(world / kUnitsPerCell); }

    std::vector<uint8_t> cells = std::vector<uint8_t>(kSide * kSide, kWall);
};
