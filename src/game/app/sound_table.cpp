/*
 * Lists the game's sounds, one row for each id, giving the file, whether it is music or an effect,
 * whether it loops and when it is loaded. `MyDirector` passes the whole array to the sound manager
 * while it is being constructed, before the screen and the assets are made. A row's place equals
 * its id except around the chicken sounds: places 24, 25 and 26 hold the ids 26, 24 and 25. Code
 * that needs a row must therefore compare ids rather than index the array, as `soundSetOgg[24]` is
 * the chicken ambience and not the water.
 */
#include "game/app/sound_table.h"

namespace {

using frw::snd::flag;
using frw::snd::soundset;
using frw::snd::type;

// Given to the menu and selection music, to the mission music 14 to 21, and to the engine rows 39
// to 50 and engine-start rows 51 to 62. The other rows play once. Looping does not follow from the
// type: music rows 0, 1, 13 and 65 play once, while the 24 engine effects loop. A looping sound
// does not end by itself, so whoever starts one of these has to see that it is stopped.
constexpr bool kLoops = true;
// The type in a row does not follow from the folder either, so it has to be set by hand: 13 lies
// in a jingle folder and 65 under "Sfx", yet both are music. When a row is added, `kSoundSetCount`
// has to rise with it, since a row beyond the count does not compile.
constexpr bool kOnce = false;

}  // namespace

// The ids run in order but for 26, kept with the other chicken sounds. Each of the twelve engine
// and engine-start rows loads the same file, so that every car has voices of its own; the jingles
// are effects although they live among the music.
std::array<soundset, kSoundSetCount> soundSetOgg{{
    {0, "logo/Wyndmoor.ogg", type::Music, kOnce, flag::LoadAtOnce},
    {1, "Music/Menu/Music/Intro.ogg", type::Music, kOnce, flag::LoadAtOnce},
    {2, "Music/Menu/Music/MainMenu.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {3, "Music/Menu/Music/Selection.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {4, "Music/Menu/Jingle/Driver_Locked.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {5, "Music/Menu/Jingle/Driver_Unlocked.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {6, "Music/Menu/Jingle/Gold_CupWin.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {7, "Music/Menu/Jingle/Silver_Bronze_CupWin.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {8, "Music/Game/Jingle/Achievements.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {9, "Music/Game/Jingle/EndGrid_1_2_3_pos.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {10, "Music/Game/Jingle/EndGrid_Failed.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {11, "Music/Game/Jingle/OverviewResult.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {12, "Music/Game/Jingle/Pause.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {13, "Music/Game/Jingle/Start_over_Driver.ogg", type::Music, kOnce, flag::LoadAtOnce},
    {14, "Music/Game/Mission/Chicken.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {15, "Music/Game/Mission/Cone.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {16, "Music/Game/Mission/Race_01.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {17, "Music/Game/Mission/Race_02.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {18, "Music/Game/Mission/Race_03.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {19, "Music/Game/Mission/Race_04.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {20, "Music/Game/Mission/Race_05.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {21, "Music/Game/Mission/TimeAttack.ogg", type::Music, kLoops, flag::LoadAtOnce},
    {22, "Sfx/Game/Cones.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {23, "Sfx/Game/Chicken_Splatter.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {26, "Sfx/Game/ChickenAmbient.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {24, "Sfx/Game/Water.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {25, "Sfx/Game/Oil.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {27, "Sfx/Game/Bonus_Nitro.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {28, "Sfx/Game/Bonus_Points.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {29, "Sfx/Game/Bonus_Tyre.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {30, "Sfx/Game/EndLap.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {31, "Sfx/Game/Sbatte.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {32, "Sfx/Game/Semaforo_Led1.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {33, "Sfx/Game/Semaforo_Led2.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {34, "Sfx/Game/Semaforo_Led3.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {35, "Sfx/Menu/Back.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {36, "Sfx/Menu/Tap_to_Select.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {37, "Sfx/Game/GridCrowd.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {38, "Sfx/Game/EngineExplosion.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {39, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {40, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {41, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {42, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {43, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {44, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {45, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {46, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {47, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {48, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {49, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {50, "Sfx/Game/Engine.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {51, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {52, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {53, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {54, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {55, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {56, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {57, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {58, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {59, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {60, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {61, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {62, "Sfx/Game/EngineStart.ogg", type::Sfx, kLoops, flag::LoadAtOnce},
    {63, "Sfx/Game/Crowd.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {64, "Sfx/Game/Failed.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
    {65, "Sfx/Game/IntroBonus.ogg", type::Music, kOnce, flag::LoadAtOnce},
    {66, "Sfx/Game/Success.ogg", type::Sfx, kOnce, flag::LoadAtOnce},
}};
