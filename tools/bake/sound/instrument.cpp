#include "bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// exp(-kFall) is -60 dB.
constexpr double kFall = 6.907755;
constexpr double kShortestRamp = 0.002;
/// A vibrato or a tremolo grows to its full depth over this many seconds.
constexpr double kWobbleFadeIn = 0.15;
/// The most of a cycle a wave may move in one sample: above it, the pitch would fold back.
constexpr double kLargestStep = 0.5;

Wave readWave(const Settings& settings, const std::string& name) {
    const std::pair<const char*, Wave> waves[] = {{"pulse", Wave::Pulse},
                                                  {"triangle", Wave::Triangle},
                                                  {"saw", Wave::Saw},
                                                  {"sine", Wave::Sine},
                                                  {"noise", Wave::Noise}};
    for (const auto& [word, wave] : waves)
        if (name == word) return wave;
    settings.line().fail("the wave is one of pulse, triangle, saw, sine and noise");
}

Wobble readWobble(Settings& settings, const char* key, const Wobble& base) {
    const std::vector<double> values = settings.numbers(key, {base.rate, base.depth, base.delay});
    return {values[0], values[1], values[2]};
}

/// Smooths the jump of a pulse or saw, which would otherwise fold back as hiss.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A steady random number from -1 to 1 for each index, the same on every machine.
double hashNoise(uint64_t seed, uint64_t index) {
    uint64_t z = seed ^ (index * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1;
}

double wobble(const Wobble& wobble, double time) {
    if (wobble.rate <= 0 || time < wobble.delay) return 0;
    const double fadeIn = std::min(1.0, (time - wobble.delay) / kWobbleFadeIn);
    return fadeIn * std::sin(kTwoPi * wobble.rate * time);
}

double envelope(const Instrument& instrument, double time, double hold) {
    const double attack = std::max(instrument.attack, kShortestRamp);
    const auto level = [&](double t) {
        if (t < attack) return t / attack;
        if (instrument.decay <= 0) return 1.0;
        return instrument.sustain +
               (1 - instrument.sustain) * std::exp(-kFall * (t - attack) / instrument.decay);
    };
    if (time < hold) return level(time);
    const double release = std::max(instrument.release, kShortestRamp);
    // Linear for the last stretch, so that the note ends at exactly 0.
    const double fall = (time - hold) / release;
    return level(hold) * std::exp(-kFall * fall) * std::max(0.0, 1 - fall);
}

class OnePole {
public:
    OnePole(double cutoff) : gain_(cutoff > 0 ? 1 - std::exp(-kTwoPi * cutoff / kRate) : 1) {}
    double operator()(double x) { return state_ += gain_ * (x - state_); }

private:
    double gain_;
    double state_ = 0;
};

/// The pitch in Hz at `time` into a note: the tone of the moment, gliding, sliding and wobbling.
/// `glide` is the octaves from the note's first pitch to the one it glides to.
double pitchAt(const Instrument& instrument, const Note& note, double glide, double time) {
    const size_t tone = instrument.arpeggio > 0
                            ? static_cast<size_t>(time / instrument.arpeggio) % note.pitches.size()
                            : 0;
    double pitch = instrument.pitch.value_or(note.pitches[tone]);
    double octaves = 0;
    if (note.glideTo && note.hold > 0) octaves += glide * std::min(1.0, time / note.hold);
    if (instrument.slideTime > 0)
        octaves +=
            instrument.slide / kSemitonesInOctave * std::max(0.0, 1 - time / instrument.slideTime);
    octaves += instrument.vibrato.depth / kSemitonesInOctave * wobble(instrument.vibrato, time);
    pitch *= std::exp2(octaves);
    return pitch;
}

/// One sample of the wave, `phase` into its cycle (0 to 1), which moves `step` a sample. For noise
/// the phase counts its steps instead, so that its pitch is the rate it changes at; with
/// `noiseCycles` its steps come round again after that many.
double waveAt(const Instrument& instrument, double phase, double step, uint64_t seed,
              double noiseCycles) {
    switch (instrument.wave) {
        case Wave::Pulse: {
            const double duty = instrument.duty;
            return (phase < duty ? 1 : -1) + polyBlep(phase, step) -
                   polyBlep(std::fmod(phase + 1 - duty, 1.0), step) - (2 * duty - 1);
        }
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - polyBlep(phase, step);
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Noise: {
            auto index = static_cast<uint64_t>(phase);
            if (noiseCycles > 0) index %= static_cast<uint64_t>(noiseCycles);
            return hashNoise(seed, index);
        }
    }
    return 0;
}

/// A chord played at once: each tone a little softer, so that the chord is not louder than a note.
void playChord(const Instrument& instrument, const Note& note, std::span<float> out) {
    const double share = 1 / std::sqrt(static_cast<double>(note.pitches.size()));
    for (size_t index = 0; index < note.pitches.size(); ++index) {
        Note tone = note;
        tone.pitches = {note.pitches[index]};
        tone.volume *= share;
        tone.seed += index;
        play(instrument, tone, out);
    }
}

}  // namespace

Instrument readInstrument(Settings& settings, const Instrument& base) {
    Instrument instrument = base;
    if (settings.has("wave")) instrument.wave = readWave(settings, settings.text("wave", ""));
    instrument.duty = settings.number("duty", base.duty);
    instrument.attack = settings.number("attack", base.attack);
    instrument.decay = settings.number("decay", base.decay);
    instrument.sustain = settings.number("sustain", base.sustain);
    instrument.release = settings.number("release", base.release);
    instrument.volume = settings.number("volume", base.volume);
    instrument.vibrato = readWobble(settings, "vibrato", base.vibrato);
    instrument.tremolo = readWobble(settings, "tremolo", base.tremolo);
    const std::vector<double> slide = settings.numbers("slide", {base.slide, base.slideTime});
    instrument.slide = slide[0];
    instrument.slideTime = slide[1];
    instrument.lowpass = settings.number("lowpass", base.lowpass);
    instrument.highpass = settings.number("highpass", base.highpass);
    if (settings.has("pitch")) instrument.pitch = settings.number("pitch", 0);
    instrument.arpeggio = settings.number("arpeggio", base.arpeggio);

    if (instrument.duty <= 0 || instrument.duty >= 1)
        settings.line().fail("the duty is between 0 and 1");
    if (instrument.sustain < 0 || instrument.sustain > 1)
        settings.line().fail("the sustain is a level from 0 to 1");
    if (instrument.tremolo.depth < 0 || instrument.tremolo.depth > 1)
        settings.line().fail("the depth of a tremolo is from 0 to 1");
    for (const double time : {instrument.attack, instrument.decay, instrument.release,
                              instrument.slideTime, instrument.arpeggio})
        if (time < 0) settings.line().fail("a time cannot be negative");
    return instrument;
}

double noteLength(const Instrument& instrument, const Note& note) {
    double end = note.hold + std::max(instrument.release, kShortestRamp);
    // A note that has died away needs no release.
    if (instrument.sustain == 0 && instrument.decay > 0)
        end = std::min(end, std::max(instrument.attack, kShortestRamp) + instrument.decay);
    return end;
}

void play(const Instrument& instrument, const Note& note, std::span<float> out) {
    if (note.pitches.size() > 1 && instrument.arpeggio <= 0)
        return playChord(instrument, note, out);
    if (note.pitches.empty()) return;

    const auto first = static_cast<int64_t>(std::lround(note.start * kRate));
    const auto count = static_cast<int64_t>(std::ceil(noteLength(instrument, note) * kRate));
    const double from = instrument.pitch.value_or(note.pitches.front());
    const double glide = note.glideTo ? std::log2(*note.glideTo / from) : 0;
    const double noiseCycles = note.period > 0 ? std::round(from * note.period) : 0;
    OnePole lowpass(instrument.lowpass);
    OnePole highpass(instrument.highpass);
    double phase = 0;

    for (int64_t n = 0; n < count; ++n) {
        const double time = static_cast<double>(n) / kRate;
        const double pitch = pitchAt(instrument, note, glide, time);
        const double step = std::min(pitch / kRate, kLargestStep);
        double value = waveAt(instrument, phase, step, note.seed, noiseCycles);
        phase += instrument.wave == Wave::Noise ? pitch / kRate : step;
        if (instrument.wave != Wave::Noise) phase -= std::floor(phase);

        if (instrument.lowpass > 0) value = lowpass(value);
        if (instrument.highpass > 0) value -= highpass(value);
        const double tremolo =
            1 - instrument.tremolo.depth * 0.5 * (1 - wobble(instrument.tremolo, time));
        const int64_t at = first + n;
        if (at >= 0 && at < static_cast<int64_t>(out.size()))
            out[at] += static_cast<float>(value * envelope(instrument, time, note.hold) * tremolo *
                                          instrument.volume * note.volume);
    }
}

}  // namespace bake::sound
