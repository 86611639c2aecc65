// Plain stand-ins for the few definitions that the sound table, the save files, the car's
// contacts and its engine sound supply. Each is compiled only while its own source is absent, so
// the real one takes over as soon as it is there.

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
#include <cstring>

#include "frw/file/shortcuts.h"
#include "game/data/game_data.h"

// The progress as its bytes, so that it lasts from one start of the game to the next.
constexpr const char* kSaveFile = "gamedata.bin";

void GameData::save() {
    const Progress& progress = *this;
    frw::file::writeAll(
        kSaveFile, std::string_view(reinterpret_cast<const char*>(&progress), sizeof progress));
}

bool GameData::load() {
    soundOn = frw::file::readInt("sound.bin").value_or(1) != 0;
    const auto bytes = frw::file::readAll(kSaveFile);
    if (!bytes || bytes->size() != sizeof(Progress)) return false;
    Progress& progress = *this;
    std::memcpy(static_cast<void*>(&progress), bytes->data(), sizeof progress);
    return true;
}

void GameData::enableSound(bool on) {
    soundOn = on;
    frw::file::writeInt("sound.bin", on ? 1 : 0);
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
