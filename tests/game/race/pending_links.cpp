// Plain stand-ins for the reading and writing of the save files, which the race never does. They
// are compiled only while the save files' own source is absent, so the real ones take over as soon
// as it is there.

#if !__has_include("game/data/game_data_save.cpp")
#include "game/data/game_data.h"

bool GameData::load() {
    return false;
}

void GameData::save() {}
#endif
