/*
 * Runs the start lights as a chain in which the end of one fade leads to the next stage. Callbacks
 * light the lamps one after another; for the dimming and the panel's exit they only set the step,
 * and the next update starts the fade. The sequence begins in the constructor, runs once, and
 * counts as done only after the panel has faded, not at the start tone.
 */
#include "game/race/display/semaforo.h"

#include "game/data/sounds.h"

namespace {

constexpr Point kLampPlaces[] = {{104, 150}, {161, 150}, {220, 150}};
constexpr float kLit = 0.8f;
/// The panel comes down this far below its own height, while it fades in.
constexpr float kPanelFrom = 100;
constexpr float kPanelTo = 130;
// The seconds given to each fade, which ends when half of them have run, and the waits before.
constexpr float kPanelDelay = 1;
constexpr float kPanelArrival = 0.5f;
constexpr float kLampDelay = 0.5f;
// With the halving above, a lamp is fully lit 0.5 + 0.5 = 1 second after lightUp, so the third is
// lit about 3 seconds after the panel has faded in.
constexpr float kLighting = 1;
constexpr float kDimming = 0.5f;
constexpr float kLeavingDelay = 0.3f;
constexpr float kLeaving = 0.2f;

}  // namespace

Semaforo::Semaforo() : manager("SEMAFORO") {
    panel_ = pixelSprite("StartLight", {.in = this, .priority = kPriorityLow});
    for (size_t i = 0; i < lamps_.size(); ++i)
        lamps_[i] = pixelSprite("StartLight_Led", {.in = this, .at = kLampPlaces[i], .alpha = 0});

    const float height = frameSize(*panel_).height;
    panel_->tweenPosition({160, height + kPanelFrom}, {160, height + kPanelTo}, kPanelArrival,
                          kOnce, nullptr, /*bySin=*/true, kPanelDelay);
    panel_->pathAlpha({0, 1}, kPanelArrival, kOnce, CallAction(*this, &Semaforo::showed),
                      kPanelDelay);
}

void Semaforo::update(float dt) {
    if (step_ == Step::AllLit) {
        dimLamps();
        // Moved on at once, or every frame would start the fade again.
        step_ = Step::Dimming;
    } else if (step_ == Step::Started) {
        panel_->pathAlpha({1, 0}, kLeaving, kOnce, CallAction(*this, &Semaforo::hidden),
                          kLeavingDelay);
        step_ = Step::Leaving;
    }
    manager::update(dt);
}

void Semaforo::lightUp(size_t lamp, void (Semaforo::*then)()) {
    lamps_[lamp]->pathAlpha({0, kLit}, kLighting, kOnce, CallAction(*this, then), kLampDelay);
}

void Semaforo::dimLamps() {
    CallAction then(*this, &Semaforo::go);  // for the first lamp alone
    // The first lamp takes the callback and leaves null for the others; otherwise go would run
    // three times, with three tones.
    for (const auto& lamp : lamps_)
        lamp->pathAlpha({kLit, 0}, kDimming, kOnce, std::exchange(then, nullptr), kLampDelay);
}

void Semaforo::showed() {
    lightUp(0, &Semaforo::light01);
}

void Semaforo::light01() {
    play(Sound::FirstLight);
    lightUp(1, &Semaforo::light02);
}

void Semaforo::light02() {
    play(Sound::NextLight);
    lightUp(2, &Semaforo::light03);
}

void Semaforo::light03() {
    play(Sound::NextLight);
    step_ = Step::AllLit;
}

void Semaforo::go() {
    play(Sound::StartTone);
    step_ = Step::Started;
}

void Semaforo::hidden() {
    step_ = Step::Gone;
    panel_->visible(false);
    for (const auto& lamp : lamps_) lamp->visible(false);
}
