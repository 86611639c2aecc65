// The game's sounds by their ids.
#include "game/data/sounds.h"
#include "frw/snd/manager.h"

void play(Sound sound) {
    frw::snd::play(sound);
}
