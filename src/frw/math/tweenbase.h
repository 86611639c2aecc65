#pragma once

#include "frw/core/types.h"

namespace frw::math {

/// What tweens of every value type have in common. Ends of another type are ignored.
class tweenbase {
public:
    virtual void reset() { running_ = false; }
    virtual void run() { running_ = true; }
    virtual void loop(bool on) { loop_ = on; }
    virtual void bySin(bool on) { bySin_ = on; }
    virtual bool done() const { return true; }

    virtual void set(Point, Point, float /*time*/) {}
    virtual void set(Float2, Float2, float /*time*/) {}
    virtual void set(Float3, Float3, float /*time*/) {}
    virtual void set(RgbaF, RgbaF, float /*time*/) {}
    virtual void set(float, float, float /*time*/) {}
    virtual void set(int, int, float /*time*/) {}

protected:
    ~tweenbase() = default;

    bool running_ = false;
    bool loop_ = false;
    bool bySin_ = false;
};

}  // namespace frw::math
