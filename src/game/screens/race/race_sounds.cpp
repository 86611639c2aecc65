/*
 * Stops a fixed list of sounds without asking which is playing, so a tune added to raceMusic
 * belongs here too.
 */
#include "game/screens/race/race_sounds.h"

#include <initializer_list>

#include "game/data/sounds.h"

void stopRaceSounds() {
    for (const Sound music : {Sound::ConeMusic, Sound::TimeAttackMusic, Sound::ChickenMusic,
                              Sound::RaceMusic1, Sound::RaceMusic2, Sound::RaceMusic3,
                              Sound::RaceMusic4, Sound::RaceMusic5, Sound::ChickenAmbient})
        stop(music);
}
