#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "frw/math/pathbase.h"

namespace frw::math {

/// Runs in straight lines from key to key, for a float, a `Point` or an `RgbaF`.
///
/// Every animation in the game is tuned to this timing, odd as it looks:
///  - Each of n keys gets time / n, but the last one's share never plays. Two keys over one second
///    are done in half a second.
///  - What a step overshoots a key by is added to the next key's duration, not taken off it.
///  - The end action runs when the first key is over.
template <class T>
class path final : public pathbase {
public:
    enum class State : uint8_t { Idle, Prepared, Running, Finished };

    path() = default;
    /// A new path is always empty: the keys given here are not kept.
    explicit path(float time, const std::vector<T>& /*keys*/ = {}) : time_(time) {}

    /// Resets the path, gives it the keys and the time, and runs it.
    bool start(std::span<const T> keys, float time, bool loops = false);
    bool start(std::initializer_list<T> keys, float time, bool loops = false) {
        return start(std::span(keys), time, loops);
    }

    void push(T key) override { push(key, kDefaultDuration); }
    void push(T key, float duration) override { keys_.push_back({key, duration}); }
    void time(float seconds) override { time_ = seconds; }
    void loop(bool on) override { loop_ = on; }
    void setFuncEnd(CallAction action) { end_ = std::move(action); }

    /// Settles the keys' durations. False without keys or without time.
    bool compute();
    /// From the first key. False, and still idle, when it cannot be computed.
    bool run() override;
    /// `progress` counts the last key's share too, and so ends short of 1. The end action comes
    /// last of all, and may restart or destroy the path.
    T update(float dt, float* progress = nullptr);
    /// Idle and empty, without loop or end action. The time stays.
    void reset() override;

    State state() const { return state_; }
    bool isRunning() const { return state_ == State::Running; }
    bool done() const override { return state_ == State::Idle || state_ == State::Finished; }

private:
    static constexpr float kDefaultDuration = -1;

    struct Key {
        T value;
        float duration;
    };

    T firstKey() const { return keys_.empty() ? T{} : keys_.front().value; }
    T advance(float dt, float* progress);
    T interpolate(uint32_t index, float fraction);
    T leaveKey();

    State state_ = State::Idle;
    bool loop_ = false;
    uint32_t index_ = 0;  // of the key that is being left
    float clock_ = 0;     // within that key
    float time_ = 1;
    float elapsed_ = 0;
    float durationSum_ = 0;
    T last_{};
    std::vector<Key> keys_;
    CallAction end_;
};

extern template class path<float>;
extern template class path<Point>;
extern template class path<RgbaF>;

}  // namespace frw::math
