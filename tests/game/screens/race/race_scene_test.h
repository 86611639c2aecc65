#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frw/res/button.h"
#include "game/data/race_properties.h"
#include "game/screens/race/scene_game.h"
#include "support/framework_test.h"

namespace test {

/// A scene that was switched to, with the data that its request brought along.
struct Arrival {
    std::string scene;
    void* userData;
};

/// The race scene on a running engine with the game's package and data, in a scene table of its
/// own: the transition scenes and the menu stand in, and note who reached them.
class RaceSceneTest : public FrameworkTest {
public:
    /// Every scene switched to since the test began.
    static std::vector<Arrival>& arrivals();

protected:
    explicit RaceSceneTest(Size surface = {640, 960});
    ~RaceSceneTest() override;

    /// The index of the first race of that type in the arcade list.
    static int firstRaceOf(RaceType type);
    /// Makes the race at that index of the arcade list current, lets `change` adjust its record,
    /// and switches to the race scene.
    SceneGame& startRace(int index, const std::function<void(RaceProperties&)>& change = {});
    /// Null once another scene runs.
    SceneGame* raceScene();

    /// Steps until the condition holds; false if it never did within `most` frames.
    bool stepUntil(const std::function<bool()>& condition, int most = 30 * 120);
    /// From the briefing to the green light.
    void goToRacing(SceneGame& race);
    /// Touches the button where it is drawn, for one frame.
    void press(const frw::res::button& button);
    void pressBackKey();

    /// Steers the player's car along the track with its own controls.
    void autopilot(SceneGame& race);
    /// Drives an attack race, whose target must be within reach, to its result.
    void driveToAttackResult(SceneGame& race);
    /// Puts the player's car at that place, and ends its race there.
    void finishInPlace(SceneGame& race, int place);

    std::string runningSceneName();
};

}  // namespace test
