#pragma once

#include "frw/math/path.h"
#include "frw/math/tweenbase.h"

namespace frw::math {

/// Eases a float, a `Point` or an `RgbaF` from one value to another along a quarter sine wave.
///
/// Its phase is a two-key `path`, so it arrives after half its time. Without `bySin` it sets out
/// from half way. With `loop` it swings back and forth.
template <class T>
class tween final : public tweenbase {
public:
    /// Resets the tween, sets it and runs it.
    void start(T from, T to, float time, bool loops = false, bool sine = true);

    /// Nothing moves before `run`. Ends that were set before stay until `reset`.
    void set(T from, T to, float time) override;
    T update(float dt);
    void reset() override;
    bool done() const override { return phase_.done(); }

private:
    void startPhase();

    bool hasEnds_ = false;
    float time_ = 0;
    path<float> phase_;
    T from_{};
    T to_{};
};

extern template class tween<float>;
extern template class tween<Point>;
extern template class tween<RgbaF>;

}  // namespace frw::math
