#include "drive/game.h"
#include "game/data/game_data.h"

// A build without the game's application runs nothing, and the program says so.
std::unique_ptr<engine::Application> makeGameApplication() {
    return nullptr;
}

// Until the game data can save, a build without the game still links; the save code's own
// definitions take the place of these as soon as it has them.
[[gnu::weak]] bool GameData::load() {
    return false;
}
[[gnu::weak]] void GameData::save() {}
