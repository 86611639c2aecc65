// Progress that is kept for the run only.
#include "game/data/game_data.h"

void GameData::save() {}
bool GameData::load() {
    return false;
}
