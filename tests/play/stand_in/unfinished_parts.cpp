// The stand-in game links against the race and the game data as they are, and some of their
// parts are still being written. Each of these gives way to the real one as soon as it is there:
// the test programs link every object of both libraries, and a real definition wins over these.

#include "game/data/game_data.h"
#include "game/data/sounds.h"
#include "game/race/car/base_car.h"
#include "game/race/car/engine_sound.h"

[[gnu::weak]] bool GameData::load() {
    return false;
}
[[gnu::weak]] void GameData::save() {}

[[gnu::weak]] void play(Sound) {}

[[gnu::weak]] EngineSound::EngineSound(int slot) : loopSoundId_(slot), idleSoundId_(slot) {}
[[gnu::weak]] EngineSound::~EngineSound() = default;
[[gnu::weak]] void EngineSound::startRunning() {}
[[gnu::weak]] void EngineSound::stopRunning() {}
[[gnu::weak]] void EngineSound::tune(float, float) {}
[[gnu::weak]] void EngineSound::fadeBy(float) {}

[[gnu::weak]] void BaseCar::beginContact(BaseGameItem*, void*) {}
