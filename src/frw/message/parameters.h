/*
 * Sorts values by type as they are streamed in. Order is kept only within a type: 1, 2.0f, 3
 * become ints {1, 3} and floats {2}, so sender and receiver must agree on the positions.
 */
#pragma once

#include <string>
#include <vector>

#include "frw/core/types.h"

namespace frw::message {

/// The values that go with a message, in one list for each type.
struct parameters {
    void operator<<(int value) { ints.push_back(value); }
    void operator<<(float value) { floats.push_back(value); }
    // Only the address is kept; what it points to must outlive the delivery.
    void operator<<(void* value) { pointers.push_back(value); }
    void operator<<(const void* value) { constPointers.push_back(value); }
    void operator<<(bool value) { bools.push_back(value); }
    void operator<<(std::string value) { strings.push_back(std::move(value)); }
    // Keeps literals out of the `const void*` overload. Null is not allowed.
    void operator<<(const char* value) { strings.emplace_back(value); }
    void operator<<(Point value) { points.push_back(value); }
    void operator<<(Rgb8 value) { rgbs.push_back(value); }
    void operator<<(Rgba8 value) { rgbas.push_back(value); }

    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<void*> pointers;
    std::vector<const void*> constPointers;
    std::vector<bool> bools;
    std::vector<std::string> strings;
    std::vector<Point> points;
    std::vector<Rgb8> rgbs;
    std::vector<Rgba8> rgbas;
};

}  // namespace frw::message
