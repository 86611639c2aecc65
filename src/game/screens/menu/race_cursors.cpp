/*
 * Reads and writes race indexes through one lookup from mode to file, where a null name means that
 * the mode stores nothing.
 */
#include "game/screens/menu/race_cursors.h"

#include "frw/file/shortcuts.h"

namespace {

const char* cursorFile(GameMode mode) {
    switch (mode) {
        case GameMode::Arcade: return "arcade.bin";
        case GameMode::TimeAttack: return "attack.bin";
        default: return nullptr;
    }
}

}  // namespace

void restoreRaceCursor(GameMode mode) {
    GameData& data = gameData();
    data.mode = mode;
    // Stands when the mode has no file or no number can be read.
    data.setRaceIndex(0);
    if (const char* file = cursorFile(mode))
        if (const auto stored = frw::file::readInt(file)) data.setRaceIndex(*stored);
}

void storeRaceCursor() {
    GameData& data = gameData();
    if (const char* file = cursorFile(data.mode)) frw::file::writeInt(file, data.raceIndex());
}

void holdRaceCursorInList() {
    GameData& data = gameData();
    // Not a idle assignment: the setter fits the index to the list.
    data.setRaceIndex(data.raceIndex());
}
