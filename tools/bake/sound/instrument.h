#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bake/sound/settings.h"

namespace bake::sound {

/// Every sound is made at this rate, mono.
constexpr int kRate = 22050;
constexpr int kSemitonesInOctave = 12;

enum class Wave { Pulse, Triangle, Saw, Sine, Noise };

/// A slow sine that moves pitch (in semitones) or loudness (0 to 1), coming in after a delay.
struct Wobble {
    double rate = 0;
    double depth = 0;
    double delay = 0;
};

/// How a voice sounds. Times are seconds, and a decay or a release is the time it takes to fall by
/// 60 dB.
struct Instrument {
    Wave wave = Wave::Pulse;
    double duty = 0.5;  // of a pulse
    double attack = 0.002;
    double decay = 0;  // 0: none, the level stays at 1
    double sustain = 1;
    double release = 0.05;
    double volume = 1;
    Wobble vibrato;
    Wobble tremolo;
    double slide = 0;  // semitones away from its pitch that a note starts
    double slideTime = 0;
    double lowpass = 0;  // Hz; 0 for none
    double highpass = 0;
    std::optional<double> pitch;  // Hz that every note has: a drum's
    double arpeggio = 0;          // seconds per tone when it plays a chord; 0 sounds them together
};

/// Reads the keys of an instrument. Those left out keep the values of `base`.
Instrument readInstrument(Settings& settings, const Instrument& base = {});

/// One note: a chord when it has several pitches, a sweep when it glides.
struct Note {
    double start = 0;               // seconds
    double hold = 0;                // seconds until the release
    std::vector<double> pitches;    // Hz
    std::optional<double> glideTo;  // Hz reached at the end of the hold
    double volume = 1;
    uint64_t seed = 0;  // of its noise
    /// A note that must repeat exactly after this many seconds: its noise repeats too.
    double period = 0;
};

/// Seconds from the start of the note to silence.
double noteLength(const Instrument& instrument, const Note& note);

/// Adds the note to `out`, whose first sample is at time 0. What falls outside is lost.
void play(const Instrument& instrument, const Note& note, std::span<float> out);

}  // namespace bake::sound
