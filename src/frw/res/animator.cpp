#include "frw/res/animator.h"

#include <cmath>

namespace frw::res {
namespace {

using Target = Animator::Target;

template <class Curve, class Value>
void advance(Animator::Track<Curve>& track, float dt, Target& target, void (Target::*show)(Value)) {
    (target.*show)(track.curve.update(dt));
    if (track.curve.done()) track.end.executeOnce();
}

template <class Value>
void step(Animator::Track<math::path<Value>>& track, float dt, Target& target,
          void (Target::*show)(Value)) {
    if (!track.isActive()) return;
    if (track.delay > 0) track.delay -= dt;
    if (track.delay <= 0) advance(track, dt, target, show);
}

template <class Value>
void step(Animator::Track<math::tween<Value>>& track, float dt, Target& target,
          void (Target::*show)(Value)) {
    if (track.isActive() && (track.delay -= dt) < 0) advance(track, dt, target, show);
}

}  // namespace

uint8_t lowByte(float value) {
    constexpr float kLargest = 1e9f;
    return std::abs(value) < kLargest ? static_cast<uint8_t>(static_cast<int>(value)) : 0;
}

void Animator::updatePulse(Target& target, float dt) {
    if (pulse.isRunning()) target.showScale(pulse.update(dt));
}

void Animator::updateTweens(Target& target, float dt) {
    step(alphaTween, dt, target, &Target::showAlpha);
    step(scaleTween, dt, target, &Target::showScale);
    step(colourTween, dt, target, &Target::showColour);
    step(positionTween, dt, target, &Target::showPosition);
}

void Animator::updatePaths(Target& target, float dt) {
    step(scalePath, dt, target, &Target::showScale);
    step(rotationPath, dt, target, &Target::showRotation);
    step(alphaPath, dt, target, &Target::showAlpha);
    step(colourPath, dt, target, &Target::showColour);
    step(positionPath, dt, target, &Target::showPosition);
}

void Animator::stop() {
    const auto stopEach = [](auto&... tracks) { (tracks.stop(), ...); };
    stopEach(scalePath, rotationPath, alphaPath, colourPath, positionPath, alphaTween, scaleTween,
             colourTween, positionTween);
}

}  // namespace frw::res
