#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/temporary_directory.h"
#include "host/desktop/platform.h"
#include "host/desktop/window.h"

class SceneGame;

namespace bench {

/// The desktop host's steps in a second of the game.
inline constexpr int kStepsPerSecond = int(1 / desktop::kStepSeconds + 0.5f);

/// The game as the desktop host runs it, in a new home, with a window or without one, and with
/// random numbers that repeat. It finds its way to a ten-car race without the menus, and there
/// steers the player's car with its left and right controls as a player would, sliding in the
/// bends and leaving marks.
class BenchGame {
public:
    struct Setup {
        engine::Size surface{640, 960};
        bool window = true;
        uint32_t seed = 1;
    };

    /// Opens the window and launches the game, as the desktop host does. Throws
    /// std::runtime_error when either fails.
    explicit BenchGame(const Setup& setup);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Steers in a race, then steps; answers the milliseconds of the step alone.
    double step();
    /// Draws the game in the window and shows it, once the pixels are done.
    void show();
    /// Those of the last frame shown.
    int drawCalls() const;
    /// The window's drawable size.
    engine::Size windowSize() const;

    /// A race scene built, and how long its building frame took.
    struct Built {
        SceneGame& scene;
        double milliseconds;
    };
    /// From the menu, the game's first race of ten cars.
    Built startRace();
    /// The same race once more, as the pause popup's restart asks for it.
    Built restartRace();
    /// From the briefing to the green light, showing a frame each `showEvery` steps (0: none).
    void goRacing(SceneGame& race, int showEvery = 0);

private:
    /// Steps until the condition holds; throws std::runtime_error naming `what` if it does not
    /// within `most` frames.
    void stepUntil(const std::function<bool()>& condition, int most, const char* what);
    /// Steps until a race scene is built.
    Built built();

    tools::TemporaryDirectory home_;
    std::unique_ptr<desktop::Window> window_;  // before the game, as on the desktop
    desktop::Platform platform_;
};

}  // namespace bench
