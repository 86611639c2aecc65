#pragma once

#include "frw/res/element.h"

namespace frw::res {

/// The elements that follow one global offset, in pixels: the world of a race. It holds no
/// references, and an element that is destroyed leaves it.
class scroll {
public:
    /// Null is ignored, and so is pushing twice or popping what is not there.
    static void push(element* follower);
    static void pop(element* follower);

    /// Moves everything at once.
    static void set(float x, float y);
    static const Point* point() { return &_value; }
    /// Nothing moves until it is placed again.
    static void reset() { _value = {}; }
    /// Places everything again.
    static void update();

    /// What the element has to add to its place on the screen.
    static Point offsetOf(const element& follower) {
        return follower.scrolled() ? _value : Point{};
    }

private:
    struct Registry;

    static inline Point _value;
};

}  // namespace frw::res
