// Plain stand-ins for definitions that the game's sound table, save files, engine sound and car
// contacts supply. Each is compiled only while its own source is absent, so that the real one
// takes over as soon as it is there.

#if !__has_include("game/data/sounds.cpp")
#include "frw/snd/manager.h"
#include "game/data/sounds.h"

void play(Sound sound) {
    frw::snd::manager::getInstance()->play(static_cast<unsigned>(soundId(sound)));
}

void stop(Sound sound) {
    frw::snd::manager::getInstance()->stop(static_cast<unsigned>(soundId(sound)));
}
#endif

#if !__has_include("game/data/game_data_save.cpp")
#include <optional>

#include "game/data/game_data.h"

namespace {

/// The progress as it was saved last, as the files would hold it.
std::optional<Progress>& savedProgress() {
    static std::optional<Progress> saved;
    return saved;
}

}  // namespace

bool GameData::load() {
    if (!savedProgress()) return false;
    static_cast<Progress&>(*this) = *savedProgress();
    return true;
}

void GameData::save() {
    savedProgress() = static_cast<const Progress&>(*this);
}
#endif

#if !__has_include("game/race/car/engine_sound.cpp")
#include "game/race/car/engine_sound.h"

EngineSound::EngineSound(int slot) : loopSoundId_(slot), idleSoundId_(slot) {}
EngineSound::~EngineSound() = default;
void EngineSound::startRunning() {}
void EngineSound::stopRunning() {}
void EngineSound::tune(float /*revs*/, float /*volume*/) {}
void EngineSound::fadeBy(float /*change*/) {}
#endif

#if !__has_include("game/race/car/contacts.cpp")
#include "game/race/car/base_car.h"

void BaseCar::beginContact(BaseGameItem* /*other*/, void* /*data*/) {}
#endif
