/*
 * Plays a value through a list of keys over time. `run` prepares the durations if the path is idle
 * and starts the clock, then each `update` goes through `advance`, which blends two keys or leaves
 * the current one. The state decides what `update` returns, and a looping path starts itself again
 * on leaving its last span.
 */
#include "frw/math/path.h"

#include <algorithm>

namespace frw::math {

template <class T>
bool path<T>::start(std::span<const T> keys, float time, bool loops) {
    // Comes first because it clears the keys, the looping flag and the end callback. A callback
    // set before `start` is therefore lost.
    reset();
    keys_.reserve(keys.size());
    for (const T& key : keys) push(key);
    time_ = time;
    loop_ = loops;
    return run();
}

template <class T>
bool path<T>::compute() {
    elapsed_ = durationSum_ = 0;
    if (keys_.empty() || time_ == 0) return false;
    state_ = State::Prepared;
    for (Key& key : keys_) {
        // A negative duration stands for an equal share of the time, counted by keys and not by
        // spans. Three keys over 6 seconds get 2 each, and the run finishes on leaving the second,
        // after about 4.
        if (key.duration < 0) key.duration = time_ / static_cast<float>(keys_.size());
        durationSum_ += key.duration;
    }
    return true;
}

template <class T>
bool path<T>::run() {
    // A finished path is not idle, so it starts over with the durations it already has.
    if (state_ == State::Idle && !compute()) return false;
    state_ = State::Running;
    index_ = 0;
    clock_ = elapsed_ = 0;
    return true;
}

template <class T>
T path<T>::update(float dt, float* progress) {
    if (state_ == State::Running) return time_ == 0 ? keys_.back().value : advance(dt, progress);
    if (state_ == State::Prepared) {
        index_ = 0;
        clock_ = 0;
    }
    if (state_ != State::Finished) return firstKey();
    if (progress) *progress = 0;
    return last_;
}

template <class T>
T path<T>::advance(float dt, float* progress) {
    const float duration = keys_[index_].duration;
    clock_ += dt;
    elapsed_ += dt;
    if (progress) *progress = std::min(elapsed_ / durationSum_, 1.0f);
    // A key of duration 0 met with no time passed would give 0 / 0, so it counts as complete.
    const float fraction = duration == 0 && clock_ == 0 ? 1 : clock_ / duration;

    const T value = duration < clock_ ? leaveKey() : interpolate(index_, fraction);
    if (fraction > 1) end_.executeOnce();
    return value;
}

template <class T>
T path<T>::interpolate(uint32_t index, float fraction) {
    const T from = keys_[index].value;
    // The last key has no successor and blends with itself.
    const T to = keys_[std::min<size_t>(index + 1, keys_.size() - 1)].value;
    return last_ = from + (to - from) * fraction;
}

template <class T>
T path<T>::leaveKey() {
    clock_ = keys_[index_].duration - clock_;
    // The step that crosses into a new key returns that key's value, however far the clock ran
    // past it.
    if (++index_ + 1 < keys_.size()) return interpolate(index_ - 1, 1);
    state_ = State::Finished;
    if (!loop_) return keys_.back().value;
    // The state is already Finished here, so `run` skips `compute` and goes back to the first key.
    run();
    return firstKey();
}

template <class T>
void path<T>::reset() {
    end_ = nullptr;
    state_ = State::Idle;
    index_ = 0;
    loop_ = false;
    elapsed_ = durationSum_ = 0;
    keys_.clear();
}

// The member templates are defined in this source file, so a path of another type needs its own
// line here to link.
template class path<float>;
template class path<Point>;
template class path<RgbaF>;

}  // namespace frw::math
