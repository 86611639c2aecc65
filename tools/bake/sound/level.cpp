#include "bake/sound/level.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "bake/sound/instrument.h"
#include "bake/sound/signal.h"

namespace bake::sound {
namespace {

/// The game plays every sound through its master at half volume.
constexpr double kMasterVolume = 0.5;
/// The music as the speaker plays it. With the engines and the effects over it, a race heard as a
/// whole measures about -18 LUFS.
constexpr double kMusicInMix = -19.3;
/// The volume and pitch at which the race plays the player's engine at full speed, and every
/// engine idling on the grid: see the cars' engine sound.
constexpr double kPlayerEngineVolume = 0.25, kFullSpeedPitch = 1.5;
constexpr double kIdleVolume = 0.1, kIdlePitch = 0.5;

/// The music, the engines and the crowds play under everything else all through a race, and keep
/// their peaks lower to leave room for the rest. All the cars start their engines in the same
/// instant, so that at first their waves add up as one.
constexpr double kMusicTruePeak = -4;
/// A won cup piles up tunes in the menu: the cup's jingle, the achievement's, and the menu's music
/// or a new car's jingle, with the results' jingle maybe still ringing. At their loudest alignment
/// their peaks add up, so the jingles keep theirs low enough that three of them, one at the
/// music's own ceiling, stay under -1 dBTP in the mix.
constexpr double kJingleTruePeak = -6.5;
constexpr double kEngineTruePeak = -6.5;
constexpr double kAmbienceTruePeak = -10;

/// The limiter turns a peak down by no more than this many dB: a sound that needs more is too
/// spiky for its role, and is made again rather than flattened. A jingle is held flatter still, to
/// its lower ceiling: it lasts a few seconds, and over the tunes beneath it its crest is not heard.
constexpr double kDeepestLimiting = 12;
constexpr double kDeepestJingleLimiting = 18;

/// Where a role stands in the mix, in LU over the music, and how the game plays it.
struct Placing {
    Role role;
    std::string_view name;
    double overMusic;
    double volume = 1;
    double pitch = 1;
    double truePeak = kBakedTruePeak;
    double deepestLimiting = kDeepestLimiting;
};

constexpr Placing kPlacings[] = {
    {Role::Music, "music", 0, 1, 1, kMusicTruePeak},
    // As loud as the music, which it stands in for while it plays.
    {Role::Jingle, "jingle", 0, 1, 1, kJingleTruePeak, kDeepestJingleLimiting},
    // Level with the music's short-term loudness, a little under so that a hit in a quieter bar
    // still does not startle.
    {Role::Hit, "hit", -0.5},
    // Clearly over the music, but no more than 3 LU.
    {Role::Signal, "signal", 1.5},
    {Role::Button, "button", -3},
    // Beside the race, not over it; noise, whose peaks are held low so that a cheer over ten
    // engines and the music does not clip.
    {Role::Ambience, "ambience", -5, 1, 1, kAmbienceTruePeak},
    // Heard under the music at full speed; the other cars play theirs at less volume.
    {Role::Engine, "engine", -7.5, kPlayerEngineVolume, kFullSpeedPitch, kEngineTruePeak},
    // Ten cars on the grid together stay under the grid's music.
    {Role::Idle, "idle", -16, kIdleVolume, kIdlePitch, kEngineTruePeak},
};

/// How far from its level a sound may stay, in LU, when its peaks allow it no nearer.
constexpr double kBand = 1;
/// The limiter works on the samples; between them the wave reaches a little higher.
constexpr double kBetweenSamples = 0.5;
/// Each round of turning up and limiting brings the loudness closer, until it is close enough.
constexpr int kRounds = 6;
constexpr double kClose = 0.1;
/// How far a round turns the sound down again when the limiter could not hold its peaks.
constexpr double kBackOff = 1;

const Placing& placingOf(Role role) {
    for (const Placing& placing : kPlacings)
        if (placing.role == role) return placing;
    throw std::logic_error("a role without a placing");
}

}  // namespace

Role readRole(const Line& line, std::string_view word) {
    for (const Placing& placing : kPlacings)
        if (placing.name == word) return placing.role;
    line.fail(fmt::format("'{}' is not a role of a sound", word));
}

Level levelOf(Role role) {
    const Placing& placing = placingOf(role);
    return {.target = kMusicInMix + placing.overMusic - decibelsOf(placing.volume) -
                      decibelsOf(kMasterVolume),
            .band = kBand,
            .truePeak = placing.truePeak,
            .deepestLimiting = placing.deepestLimiting};
}

double measureRole(Role role, const std::vector<float>& samples, bool loops) {
    return measureRole(role, samples, loops, measureLoudness(samples, kRate, loops));
}

double measureRole(Role role, const std::vector<float>& samples, bool loops,
                   const Loudness& loudness) {
    const Placing& placing = placingOf(role);
    if (placing.pitch != 1)
        return measureLoudness(atPitch(samples, placing.pitch, loops), kRate, loops).integrated;
    return role == Role::Music || role == Role::Jingle || loops ? loudness.integrated
                                                                : loudness.momentary;
}

void bringToLevel(std::vector<float>& samples, Role role, bool loops,
                  const std::filesystem::path& source, std::optional<double> truePeak) {
    Level level = levelOf(role);
    if (truePeak) level.truePeak = std::min(level.truePeak, *truePeak);
    const double unlimited = measureRole(role, samples, loops);
    if (unlimited <= kSilentLufs) throw SourceError(source, 1, "the sound is silent");
    // Each round limits the sound as it was afresh, so that the limiter never works on its own
    // work, and brings down whatever still rises over the ceiling. The round that comes closest
    // to the level is kept.
    const std::vector<float> original = samples;
    double gain = level.target - unlimited;
    double closest = std::numeric_limits<double>::infinity();
    // Between the samples the wave rises higher than they do, most where it is bright: the
    // limiter holds the samples lower by as much as the last round rose over.
    double ceiling = level.truePeak - kBetweenSamples;
    const auto deepest = static_cast<float>(gainOf(-level.deepestLimiting));
    for (int round = 0; round < kRounds && closest > kClose; ++round) {
        std::vector<float> limited = original;
        scale(limited, gainOf(gain));
        const bool heldEveryPeak =
            limit(limited, static_cast<float>(gainOf(ceiling)), deepest, kRate, loops) > deepest;
        const Loudness loudness = measureLoudness(limited, kRate, loops);
        const double over = std::max(0.0, loudness.truePeak - level.truePeak);
        scale(limited, gainOf(-over));
        // Turned down evenly, the sound is quieter by as much.
        const double reached = measureRole(role, limited, loops, loudness) - over;
        if (std::abs(reached - level.target) < closest) {
            closest = std::abs(reached - level.target);
            samples = std::move(limited);
        }
        if (!heldEveryPeak) {
            // Turning it up further would only push more peaks past the limiter.
            gain -= kBackOff;
        } else {
            gain += level.target - reached;
            ceiling -= over;
        }
    }
    const double reached = measureRole(role, samples, loops);
    if (std::abs(reached - level.target) > level.band)
        throw SourceError(
            source, 1,
            fmt::format("with its peaks at {} dBTP the sound reaches {:.1f} LUFS, but "
                        "a {} is {:.1f} LUFS",
                        level.truePeak, reached, placingOf(role).name, level.target));
}

}  // namespace bake::sound
