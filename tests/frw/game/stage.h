#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frw/core/scene.h"
#include "frw/res/manager.h"
#include "support/framework_test.h"

namespace test {

/// The game's package, its texts, and one scene that holds whatever a test pushes.
class SceneTest : public FrameworkTest {
protected:
    explicit SceneTest(Size surface = {640, 960}) : FrameworkTest(surface, kStages) {
        useGamePackage();
        readGame();
    }

    /// On another surface, with no scene yet.
    void restart(Size surface) {
        restartFramework(surface);
        readGame();
    }

    /// Runs from its first use on.
    frw::core::scene& stage() {
        if (!director().runningScene()) director().setNextScene("Stage");
        return *director().runningScene();
    }

    /// Steps until the condition holds, and answers how many frames that took; -1 for never.
    template <class Condition>
    int framesUntil(Condition condition) {
        for (int frames = 1; frames < 3000; ++frames) {
            step();
            if (condition()) return frames;
        }
        return -1;
    }

    /// The bytes of a file in the writable directory; empty when there is none.
    std::string cacheFile(const std::string& name) const {
        std::ifstream in(directory_.path() / "cache" / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void writeCacheFile(const std::string& name, std::string_view bytes) {
        std::filesystem::create_directories(directory_.path() / "cache");
        std::ofstream(directory_.path() / "cache" / name, std::ios::binary)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }
    bool hasCacheFile(const std::string& name) const {
        return std::filesystem::exists(directory_.path() / "cache" / name);
    }

    /// A small sheet of our own, for frames that the game's art does not have yet: the banner's
    /// skin "Skin_Ach_InGame", its icons "Ach01" and "Ach02", a speech balloon "Tip", a picture
    /// "Logo" and the keys "Confirm" and "Exit_and_No". Answers the path of its property list.
    std::string fixtureSheet();

private:
    static void readGame() {
        frw::file::manager::setResourceDirectory("iphone");
        frw::text::manager::getInstance()->load("common/texts.xml");
    }

    static constexpr frw::core::SceneDefinition kStages[] = {
        {"Stage", [] { return make<frw::core::scene>("Stage"); }}, {}};
};

/// Little-endian bytes of 32-bit integers.
std::string int32s(std::initializer_list<int32_t> values);
/// A text in a zero-padded field.
std::string field(std::string_view text, size_t size);

}  // namespace test
