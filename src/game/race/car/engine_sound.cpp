/*
 * Plays one car's engine through the sound manager: the constructor looks up two ids and starts
 * the idle one, startRunning swaps it for the running one, and the destructor stops both. An id
 * that the sound table lacks becomes kSilent, which the helpers and tune skip. tune changes the
 * running voice only, and a change by fadeBy is heard at the next tune.
 */
#include "game/race/car/engine_sound.h"

#include <algorithm>

#include "frw/snd/manager.h"
#include "game/data/sounds.h"

namespace {

constexpr float kStartVolume = 0.1f;
constexpr float kStartPitch = 0.5f;
/// The pitch at standstill; at top speed it is one higher.
constexpr float kLowestPitch = 0.5f;
constexpr int kSilent = -1;

frw::snd::manager& sounds() {
    return *frw::snd::manager::getInstance();
}

/// The id, when the sound table has it.
int voice(Sound first, int slot) {
    if (slot < 0) return kSilent;
    // Slot 2 means the id two after `first`, so the ids of one sound's slots must be consecutive.
    const int id = soundId(first) + slot;
    return sounds().findSfx(static_cast<unsigned>(id)) ? id : kSilent;
}

void start(int id) {
    if (id == kSilent) return;
    const auto voice = static_cast<unsigned>(id);
    sounds().play(voice);
    sounds().volume(voice, kStartVolume);
    sounds().pitch(voice, kStartPitch);
}

void stopVoice(int id) {
    if (id != kSilent) sounds().stop(static_cast<unsigned>(id));
}

}  // namespace

EngineSound::EngineSound(int slot)
    : loopSoundId_(voice(Sound::Engine, slot)), idleSoundId_(voice(Sound::EngineIdle, slot)) {
    start(idleSoundId_);
}

EngineSound::~EngineSound() {
    stopVoice(loopSoundId_);
    stopVoice(idleSoundId_);
}

void EngineSound::startRunning() {
    stopVoice(idleSoundId_);
    start(loopSoundId_);
}

void EngineSound::stopRunning() {
    stopVoice(loopSoundId_);
}

void EngineSound::tune(float revs, float volume) {
    if (loopSoundId_ == kSilent) return;
    const auto voice = static_cast<unsigned>(loopSoundId_);
    sounds().pitch(voice, revs + kLowestPitch);
    sounds().volume(voice, engineFade_ * volume);
}

void EngineSound::fadeBy(float change) {
    engineFade_ = std::clamp(engineFade_ + change, 0.0f, 1.0f);
}
