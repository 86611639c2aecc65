#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "bake/core/source.h"
#include "bake/sound/signal.h"

namespace bake::sound {

/// What a sound is for in the game, which sets how loud it is baked: each role stands at its own
/// place beside the music once the game has played it at its volume and through the master.
enum class Role {
    Music,     // a tune: the music of the menus and races
    Jingle,    // a short tune that plays over others, as the results' and a won cup's
    Hit,       // what a car runs into or picks up
    Signal,    // what tells the player to act: the start lights, the last lap
    Button,    // a tap in the menus
    Ambience,  // what goes on about the track: the crowd, the chickens
    Engine,    // a car's engine as it drives
    Idle,      // a car's engine on the grid
};

/// Where every file's true peak lies at most once encoded, in dBTP, and where a sound's lies as it
/// is levelled, leaving room for most of the encoding's ripple.
constexpr double kFileTruePeak = -1;
constexpr double kBakedTruePeak = -2.5;

/// The role that the word names, or a mistake of the line.
Role readRole(const Line& line, std::string_view word);

/// How loud a role is baked, in LUFS as its own measure reads it, and how far below that a sound
/// may stay when its peaks do not let it be louder.
struct Level {
    double target = 0;
    double band = 0;
    /// dBTP that its peaks stay under as it is baked.
    double truePeak = 0;
    /// dB by which the limiter may turn its loudest peak down at most.
    double deepestLimiting = 0;
};

Level levelOf(Role role);

/// The loudness by which a role is judged: the integrated loudness of the music and the engines,
/// the engines at the pitch the race plays them at their loudest; the loudest 400 ms of an effect.
double measureRole(Role role, const std::vector<float>& samples, bool loops);
/// The same, given the sound's own loudness.
double measureRole(Role role, const std::vector<float>& samples, bool loops,
                   const Loudness& loudness);

/// Brings a sound to its role's loudness with its true peak at or under the ceiling, turning its
/// peaks down as far as it may. A sound that stays outside its band is refused as a mistake of its
/// source, like a text that does not fit.
void bringToLevel(std::vector<float>& samples, Role role, bool loops,
                  const std::filesystem::path& source, std::optional<double> truePeak = {});

}  // namespace bake::sound
