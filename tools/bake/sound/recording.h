#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/instrument.h"
#include "bake/sound/level.h"

namespace bake::sound {

using Instruments = std::map<std::string, Instrument, std::less<>>;

/// Reads the `instrument NAME key=value...` lines of a source.
Instruments readInstruments(const std::filesystem::path& file);

/// The instrument of that name. An unknown one is a mistake of `user`.
const Instrument& findInstrument(const Instruments& instruments, std::string_view name,
                                 const Line& user);

/// What a tune or an effect sounds like, at kRate.
struct Recording {
    std::vector<float> samples;
    /// A loop is heard again from its start straight after its last sample.
    bool loops = false;
    /// Samples in a beat of a tune; 0 for an effect.
    double beat = 0;
    /// What it is for, which sets how loud it is baked.
    Role role = Role::Music;
    /// dBTP under its role's ceiling that its peaks keep to, for a sound that lands on others.
    std::optional<double> truePeak;
};

}  // namespace bake::sound
