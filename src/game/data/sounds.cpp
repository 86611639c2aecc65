/*
 * Passes the game's sounds to the sound manager by their table ids.
 */
#include "game/data/sounds.h"

#include "frw/snd/manager.h"

void play(Sound sound) {
    frw::snd::manager::getInstance()->play(static_cast<unsigned>(soundId(sound)));
}

void stop(Sound sound) {
    frw::snd::manager::getInstance()->stop(static_cast<unsigned>(soundId(sound)));
}
