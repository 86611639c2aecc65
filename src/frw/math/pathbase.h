#pragma once

#include "frw/core/types.h"

namespace frw::math {

/// What paths of every value type have in common. A key of another type is ignored.
class pathbase {
public:
    virtual void reset() {}
    virtual bool done() const { return true; }
    virtual void time(float) {}
    virtual bool run() { return false; }
    virtual void loop(bool) {}

    virtual void push(Point) {}
    virtual void push(Point, float /*duration*/) {}
    virtual void push(Float2) {}
    virtual void push(Float2, float /*duration*/) {}
    virtual void push(Float3) {}
    virtual void push(Float3, float /*duration*/) {}
    virtual void push(RgbaF) {}
    virtual void push(RgbaF, float /*duration*/) {}
    virtual void push(Rgb8) {}
    virtual void push(Rgb8, float /*duration*/) {}
    virtual void push(float) {}
    virtual void push(float, float /*duration*/) {}
    virtual void push(int) {}
    virtual void push(int, float /*duration*/) {}

protected:
    ~pathbase() = default;
};

}  // namespace frw::math
