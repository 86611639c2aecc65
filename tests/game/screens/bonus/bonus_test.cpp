/*
 * Plays the bonus scene through simulated touches and time steps: the instructions close, an arrow
 * sweeps along a bar, and a tap decides between a hit and a miss. The tests follow the scene's
 * state from Instructions through Sweeping to ResultShown. The fixture enters the scene, and a
 * test has to press the continue button before a tap counts.
 */
#include <algorithm>
#include <cmath>

#include "game/race/widgets/elements.h"
#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/screens_test.h"

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace with
// SceneBonus and not in the unnamed one below.
void PrintTo(SceneBonus::State state, std::ostream* out) {
    *out << "state " << static_cast<int>(state);
}

namespace {

class Bonus : public test::ScreensTest {
protected:
    Bonus() {
        enter("SceneBonus");
        stepSeconds(0.6f);
    }

    // Asks for the running scene at each call, because restartOn and enter change it. The cast
    // holds only while that scene is SceneBonus.
    SceneBonus& bonus() { return static_cast<SceneBonus&>(running()); }
    SceneBonus::State state() { return bonus().state(); }
    float distance() {
        return std::abs(bonus().arrow().position().y - bonus().zone().position().y);
    }
    float halfZone() { return 2 * frameSize(bonus().zone()).height; }

    /// Waits for the arrow to be that near the zone, or that far from it, and taps.
    void tapWhen(bool onZone) {
        for (int frame = 0; frame < 300; ++frame) {
            // The two limits leave a gap: with a halfZone of 20, a hit waits for a distance of at
            // most 20 and a miss for more than 40, well clear of the edge.
            if (onZone ? distance() <= halfZone() : distance() > 2 * halfZone()) break;
            step();
        }
        ASSERT_EQ(onZone, distance() <= halfZone());
        const Point at = toView({160, 400});
        // No step comes between the measurement and the touch, so the arrow is still where it was
        // measured.
        touchDown(at);
        touchUp(at);
    }
};

TEST_F(Bonus, TapsWaitForTheInstructionsToClose) {
    const Point waiting = bonus().arrow().position();
    tap({160, 400});
    stepSeconds(0.5f);
    EXPECT_EQ(state(), SceneBonus::State::Instructions);
    EXPECT_EQ(bonus().arrow().position(), waiting);
    EXPECT_GT(waiting.y, bonus().zone().position().y - halfZone());
    press<BonusInfoContinue>(0.5f);
    EXPECT_EQ(state(), SceneBonus::State::Sweeping);
    EXPECT_NE(bonus().arrow().position(), waiting);
}

TEST_F(Bonus, TheArrowAndTheZoneKeepToTheBarOnEveryScreen) {
    for (const Size surface : {Size{640, 960}, Size{720, 1560}, Size{768, 1024}}) {
        restartOn(surface);
        enter("SceneBonus");
        stepSeconds(0.6f);
        const Rect bar = bonus().bar().rect();
        const Rect zone = bonus().zone().rect();
        EXPECT_GE(zone.minY(), bar.minY()) << surface;
        EXPECT_LE(zone.maxY(), bar.maxY()) << surface;
        press<BonusInfoContinue>(0.5f);
        // A sweep from the lower end to the upper and back takes at most 1.33 s.
        float highest = bar.maxY();
        // The smallest y is the highest point. Each extreme starts at the opposite end of the bar,
        // for the sweep to pull it across.
        float lowest = bar.minY();
        for (int frame = 0; frame < 45; ++frame, step()) {
            const Rect arrow = bonus().arrow().rect();
            const float middle = (arrow.minY() + arrow.maxY()) / 2;
            highest = std::min(highest, middle);
            lowest = std::max(lowest, middle);
        }
        EXPECT_GE(highest, bar.minY()) << surface;
        EXPECT_LE(lowest, bar.maxY()) << surface;
        // The sweep must pass the zone at both ends, or a tap could not miss on that side.
        EXPECT_LT(highest, zone.minY()) << surface;
        EXPECT_GT(lowest, zone.maxY()) << surface;
    }
}

TEST_F(Bonus, AHitWinsTenThousandPointsThatAreSaved) {
    data().totalScore = 5;
    press<BonusInfoContinue>(0.5f);
    tapWhen(true);
    EXPECT_EQ(state(), SceneBonus::State::Jumping);
    EXPECT_TRUE(isPlaying(Sound::BonusSuccess));
    stepSeconds(0.5f);
    EXPECT_EQ(state(), SceneBonus::State::SuccessAppearing);
    EXPECT_EQ(data().totalScore, 10'005);
    stepSeconds(2);
    EXPECT_EQ(state(), SceneBonus::State::ResultShown);
    tap({160, 400});
    EXPECT_TRUE(stepUntilScene("SceneFakeToMenu"));
    EXPECT_NE(running().getUserData(), nullptr);  // the menu opens on the race list
    stepSeconds(1.5f);
    // What the menu reads when it opens.
    GameData::finalize();
    // Starting the data afresh makes the next check read what was saved, not what was left in
    // memory.
    GameData::initialize();
    EXPECT_EQ(data().totalScore, 10'005);
}

TEST_F(Bonus, AMissWinsNothing) {
    press<BonusInfoContinue>(0.5f);
    tapWhen(false);
    EXPECT_EQ(state(), SceneBonus::State::Sad);
    EXPECT_TRUE(isPlaying(Sound::BonusFailed));
    stepSeconds(4);
    EXPECT_EQ(state(), SceneBonus::State::ResultShown);
    EXPECT_EQ(data().totalScore, 0);
}

}  // namespace
