#pragma once

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "frw/core/scene.h"
#include "frw/res/button.h"
#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/snd/soundset.h"
#include "game/data/game_data.h"
#include "game/data/sounds.h"
#include "support/framework_test.h"

namespace test {

/// A scene that stands in for one that the screens only ask for.
class StandInScene : public frw::core::scene {
public:
    explicit StandInScene(std::string_view name) : scene(name) {}
};

/// The game's package, its texts, configuration and save data, with the screens' scenes in the
/// table and a few sounds whose playing can be checked.
///
/// Frames that the package lacks come from a sheet of plain rectangles of the art's sizes, so
/// that every button can be touched.
class ScreensTest : public FrameworkTest {
protected:
    explicit ScreensTest(Size surface = {640, 960});
    ~ScreensTest() override;

    /// On another screen or in another language, with a new engine and framework.
    void restartOn(Size surface, const std::string& language = "en");

    /// Runs the scene as the game would reach it: through another one, with that data.
    void enter(std::string_view scene, void* data = nullptr);
    frw::core::scene& running() { return *director().runningScene(); }
    std::string_view runningName() { return director().runningSceneName(); }
    /// Steps until the director has switched to that scene, at most `frames` frames.
    bool stepUntilScene(std::string_view name, int frames = 10);

    /// The button of that class that a player could press now; null when there is none.
    template <class Button>
    Button* pressable() {
        return inScene<Button>(true);
    }
    /// The button of that class in the running scene, whether it listens or not.
    template <class Button>
    Button* inScene(bool listening = false) {
        Button* found = nullptr;
        visitNodes(running(), [&found, listening](engine::Node& node) {
            auto* candidate = dynamic_cast<Button*>(&node);
            if (candidate && (!listening || candidate->isEnable()) && candidate->getManager() &&
                candidate->getManager()->getScene())
                found = candidate;
        });
        return found;
    }
    /// Taps the button of that class, which must be pressable, and lets the panels move on.
    template <class Button>
    void press(float seconds = 1.5f) {
        Button* button = pressable<Button>();
        ASSERT_NE(button, nullptr) << typeid(Button).name();
        tapOn(*button);
        stepSeconds(seconds);
    }

    /// The label that shows that text in the running scene; null when there is none.
    const frw::res::font* labelShowing(std::string_view text);
    /// The element of that name (a sprite is named after its frame) in the running scene; null
    /// when there is none.
    const frw::res::element* elementNamed(std::string_view name);

    /// Taps the middle of an element that is on the screen.
    void tapOn(const frw::res::element& element);
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 30 + 0.5f)); }

    static bool isPlaying(Sound sound);
    /// What was written to the writable directory.
    std::string writtenFile(std::string_view name) const;
    void writeFile(std::string_view name, std::string_view bytes) const;

    static GameData& data() { return *GameData::getInstance(); }

private:
    /// The last element of that kind in the running scene that matches; null when there is none.
    template <class Element, class Match>
    const Element* lastInScene(const Match& matches) {
        const Element* found = nullptr;
        visitNodes(running(), [&](engine::Node& node) {
            const auto* candidate = dynamic_cast<const Element*>(&node);
            if (candidate && matches(*candidate)) found = candidate;
        });
        return found;
    }
    template <class Visit>
    static void visitNodes(engine::Node& node, const Visit& visit) {
        visit(node);
        for (engine::Node* child : node.getChildren()) visitNodes(*child, visit);
    }
    void preparePackage();
    void startGame();
    void stopGame();

    std::vector<std::unique_ptr<frw::snd::soundset>> sounds_;
};

}  // namespace test
