// Silent engines.
#include "game/race/car/engine_sound.h"

EngineSound::EngineSound(int slot) : loopSoundId_(slot), idleSoundId_(slot) {}
EngineSound::~EngineSound() = default;
void EngineSound::startRunning() {}
void EngineSound::stopRunning() {}
void EngineSound::tune(float, float) {}
// The one call with an effect: changes add up in engineFade_, though no sound is played.
void EngineSound::fadeBy(float change) {
    engineFade_ += change;
}
