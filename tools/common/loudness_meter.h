#pragma once

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tools {

struct LoudnessMeterRelease {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
/// A mono libebur128 meter, released with its owner.
using LoudnessMeter = std::unique_ptr<ebur128_state, LoudnessMeterRelease>;

/// A meter of the measurements that `mode` names, for a mono signal at that rate.
inline LoudnessMeter openLoudnessMeter(int sampleRate, int mode) {
    LoudnessMeter meter(ebur128_init(1, static_cast<unsigned long>(sampleRate), mode));
    if (!meter) throw std::runtime_error("the loudness meter cannot start");
    return meter;
}

/// What one of the meter's readings gives, or `silence` when it has none: the meter says minus
/// infinity, or a huge negative number, for silence.
inline double readLoudness(int (*measure)(ebur128_state*, double*), ebur128_state* meter,
                           double silence) {
    double value = silence;
    return measure(meter, &value) == EBUR128_SUCCESS && std::isfinite(value) ? value : silence;
}

}  // namespace tools
