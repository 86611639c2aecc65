#pragma once

#include <optional>
#include <string_view>

#include "frw/core/director.h"
#include "game/app/game_application.h"
#include "support/engine_test.h"

namespace test {

/// The whole game on a running engine, from its launch, with the game's own package.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Size surface = {640, 960}) : EngineTest(surface) { useGamePackage(); }

    void launch() { ASSERT_TRUE(engine().run(std::make_unique<GameApplication>())); }
    /// The game ends, and starts again on the same home, as the player would do.
    void relaunch(Size surface = {640, 960}) {
        restartEngine(surface);
        launch();
    }

    /// A tap at a point in view coordinates.
    void tap(Point view) {
        touchDown(view);
        step();
        touchUp(view);
    }

    static std::string_view scene() {
        return frw::core::director::getInstance()->runningSceneName();
    }
    static frw::core::scene* runningScene() {
        return frw::core::director::getInstance()->runningScene();
    }

    /// Steps until that scene is made, and gives the seconds that took; nothing after `limit`.
    std::optional<float> secondsUntil(std::string_view name, float limit = 60) {
        for (float seconds = 0; seconds <= limit; seconds += kFrame) {
            if (scene() == name) return seconds;
            step();
        }
        return std::nullopt;
    }
};

}  // namespace test
