/*
 * Turns a source of instrument lines into a map by name and looks names up in it, failing on the
 * line that made the mistake.
 */
#include "bake/sound/recording.h"

#include <fmt/core.h>

namespace bake::sound {

Instruments readInstruments(const std::filesystem::path& file) {
    Instruments instruments;
    for (const Line& line : readSource(file)) {
        if (line.words[0] != "instrument")
            line.fail(fmt::format("'{}' is not a statement of the instruments", line.words[0]));
        Settings settings(line, 2);
        const std::string& name = line.word(1);
        // With no base passed, keys left out take the defaults of Instrument, never values from an
        // earlier line.
        Instrument instrument = readInstrument(settings);
        settings.finish();
        if (!instruments.emplace(name, instrument).second)
            line.fail(fmt::format("there is already an instrument '{}'", name));
    }
    return instruments;
}

const Instrument& findInstrument(const Instruments& instruments, std::string_view name,
                                 const Line& user) {
    const auto found = instruments.find(name);
    if (found == instruments.end()) user.fail(fmt::format("there is no instrument '{}'", name));
    // A reference into the caller's map, so it lasts only as long as that entry.
    return found->second;
}

}  // namespace bake::sound
