#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "frw/snd/manager.h"
#include "game/data/game_data.h"
#include "support/framework_test.h"

namespace test {

inline constexpr std::string_view kSavePassphrase = "ZEBRANUMISKOTVELD";

/// The game's data on a running framework, with a package that holds only the settings and what
/// a test adds to it.
class GameDataTest : public FrameworkTest {
protected:
    GameDataTest() {
        writePackageFile("common/settings.xml",
                         "<settings><setting name=\"passphrase.save\" value=\"" +
                             std::string(kSavePassphrase) + "\"/></settings>");
    }
    ~GameDataTest() override {
        GameData::finalize();
        frw::snd::manager::destroy();
    }

    /// Starts the game's data as the game does, after any earlier one has gone.
    static GameData& start() {
        GameData::finalize();
        GameData::initialize();
        return *GameData::getInstance();
    }

    std::string writable(std::string_view name) const {
        return (directory_.path() / "cache" / name).string();
    }
    std::string stored(std::string_view name) const {
        return (directory_.path() / "store" / name).string();
    }
};

/// Little-endian values in a row, to build a file's expected bytes by hand.
class Bytes {
public:
    Bytes& text(std::string_view value) {
        bytes.append(value);
        return *this;
    }
    Bytes& u8(uint8_t value) { return raw(value); }
    Bytes& i32(int32_t value) { return raw(value); }
    Bytes& f32(float value) { return raw(value); }
    Bytes& zeros(size_t count) {
        bytes.append(count, '\0');
        return *this;
    }

    std::string bytes;

private:
    template <class T>
    Bytes& raw(T value) {
        char stored[sizeof value];
        std::memcpy(stored, &value, sizeof value);  // the machine is little-endian, as the files
        bytes.append(stored, sizeof value);
        return *this;
    }
};

}  // namespace test
