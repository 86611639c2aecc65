/*
 * Steps an animation through its frames by elapsed time: start() rewinds it and sets it running,
 * and update() adds up the time until the current frame's delay is exceeded, then moves on, wraps
 * around or comes to rest.
 */
#include "frw/res/animation.h"

#include <fmt/core.h>

#include "frw/core/error.h"

namespace frw::res {

void animation::forceSpeed(float delay) {
    for (frame& each : frames_) each.delay = delay;
}

const frame* animation::getCurrentFrame() const {
    if (index_ >= 0 && index_ < std::ssize(frames_)) return &frames_[index_];
    logError("frw::res::frame* frw::res::animation::getCurrentFrame()",
             fmt::format("Frames Overflow: request {}, count={}", index_, frames_.size()));
    return nullptr;
}

void animation::setCurrentFrame(int index) {
    index_ = index;
    elapsed_ = 0;
}

void animation::start() {
    setCurrentFrame(0);
    running_ = true;
}

void animation::update(float dt) {
    // Testing for no frames first keeps an empty animation from logging an error on each update.
    const frame* current = frames_.empty() ? nullptr : getCurrentFrame();
    if (!current) return;
    // A single frame without a delay has nothing to advance to, so it stops even when loop is set.
    if (frames_.size() == 1 && current->delay == 0) running_ = false;
    // One update moves on by one frame at most, and surplus time is dropped: with a delay of 0.1,
    // a dt of 0.35 still advances a single frame and restarts from 0.
    if (!running_ || (elapsed_ += dt) <= current->delay) return;

    const bool wasLast = index_ + 1 == std::ssize(frames_);
    running_ = loop || !wasLast;
    if (running_)
        setCurrentFrame(wasLast ? 0 : index_ + 1);
    else
        elapsed_ = 0;
}

}  // namespace frw::res
