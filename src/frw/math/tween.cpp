/*
 * Turns the phase of a `path<float>`, running from 0 to a right angle, into a blend of two ends.
 * `set` starts the phase, but `update` advances it only after `run`.
 */
#include "frw/math/tween.h"

namespace frw::math {

template <class T>
void tween<T>::start(T from, T to, float time, bool loops, bool sine) {
    // Must come before `set`, which ignores new ends while old ones are held.
    reset();
    set(from, to, time);
    loop(loops);
    bySin(sine);
    run();
}

template <class T>
void tween<T>::set(T from, T to, float time) {
    if (!std::exchange(hasEnds_, true)) {
        from_ = from;
        to_ = to;
    }
    time_ = time;
    startPhase();
}

template <class T>
T tween<T>::update(float dt) {
    if (!running_) return from_;
    const float phase = phase_.update(dt);
    // Sine weights run from 0 to 1, cosine ones from 0.5 to 1.
    const T value = from_ + (to_ - from_) * (bySin_ ? std::sin(phase) : 1 - 0.5f * std::cos(phase));
    if (phase_.done()) {
        running_ = loop_;
        if (loop_) {
            // `value` is already taken, so this update still returns the end just reached.
            std::swap(from_, to_);
            startPhase();
        }
    }
    return value;
}

template <class T>
void tween<T>::reset() {
    tweenbase::reset();
    hasEnds_ = false;
    from_ = to_ = {};
    phase_.reset();
}

template <class T>
void tween<T>::startPhase() {
    phase_.start({0, engine::radians(90)}, time_);
}

template class tween<float>;
template class tween<Point>;
template class tween<RgbaF>;

}  // namespace frw::math
