/*
 * Takes the race scene through its screens on several surfaces and in several languages, checks
 * that the labels stay within the surface, and draws each screen once into a snapshot. One test
 * follows a normal race from the briefing through pause and cup to the standings; the other shows
 * the results of a failed mission and of a won attack race. The look under test sets the surface
 * before the engine starts, and the language right after it.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/screens/race/end_arrived_grid.h"
#include "game/screens/race/end_precision.h"
#include "game/screens/race/game_pause.h"
#include "game/screens/race/pre_gara.h"
#include "race_scene_test.h"

namespace test {
namespace {

using State = SceneGame::State;

struct Look {
    Size surface;
    const char* language;
    bool oldTV = false;
};

std::string describe(const testing::TestParamInfo<Look>& info) {
    // Names both the test and its snapshots, as in 768x1024_de. The oldTV flag is left out, so two
    // looks that differ only in it would get the same name, which the test library refuses.
    return fmt::format("{}x{}_{}", info.param.surface.width, info.param.surface.height,
                       info.param.language);
}

/// Every screen of a race on one surface and in one language, each drawn once. The snapshots are
/// kept where VEXORIA_SNAPSHOTS says.
class RaceScreensLook : public RaceSceneTest, public testing::WithParamInterface<Look> {
protected:
    RaceScreensLook() : RaceSceneTest(GetParam().surface) {
        host_.setLanguage(GetParam().language);
        // The base constructor has loaded the texts before the language was set, so they are
        // loaded again.
        frw::text::manager::getInstance()->load("common/texts.xml");
        if (GetParam().oldTV) frw::res::manager::addSpriteDataSheet("logo/Resources_Logo.plist");
        gameData().oldTV = GetParam().oldTV;
    }

    void shoot(const std::string& screen) {
        // The index 0 only fills the parameter record; describe does not read it.
        snapshot(fmt::format("race-{}-{}", screen, describe({GetParam(), 0})));
    }

    /// Whether the label lies wholly on the screen, as drawn.
    void expectOnScreen(const frw::res::element& label, const char* what) {
        const Rect drawn = label.rect();
        const Size surface = GetParam().surface;
        // A pixel of rounding is let through on each side: on a surface 640 wide, x may run from
        // -1 to 641.
        EXPECT_GE(drawn.minX(), -1) << what;
        EXPECT_LE(drawn.maxX(), surface.width + 1) << what;
        EXPECT_GE(drawn.minY(), -1) << what;
        EXPECT_LE(drawn.maxY(), surface.height + 1) << what;
    }
};

TEST_P(RaceScreensLook, EveryScreenOfARaceFits) {
    SceneGame& race =
        startRace(firstRaceOf(RaceType::Race), [](RaceProperties& record) { record.laps = 1; });
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::BriefingWaits; }));
    expectOnScreen(race.preGara()->label(), "briefing");
    shoot("briefing");

    goToRacing(race);
    step(90);
    shoot("racing");

    pressBackKey();
    GamePause& pause = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return pause.resumeButton().isEnable(); }, 60));
    step(20);
    expectOnScreen(pause.title(), "pause title");
    shoot("pause");
    // The exit key brings up a question in the same popup; cancel has to take it back before the
    // resume key can be pressed again.
    press(pause.exitButton());
    expectOnScreen(pause.title(), "leave question");
    shoot("pause-leave");
    press(pause.cancelButton());
    press(pause.resumeButton());
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::Racing; }, 60));

    // A cup, a silver one, or a place.
    const int place = GetParam().surface.width == 640 ? 0 : GetParam().surface.width == 768 ? 1 : 4;
    // Width 640 gives place 0 and 768 place 1; 720 and 1080 give place 4, the fifth.
    finishInPlace(race, place);
    step(45);
    shoot("cup");
    // The cup gives way to the standings by itself, without a press.
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::Standings; }, 30 * 6));
    step(45);
    // The rows slide in one after another, so they are measured only after the 45 frames that
    // bring the last one to its place.
    for (const auto& row : race.standings()->rows()) expectOnScreen(row->nameLabel(), "car name");
    shoot("standings");
    // Only a win leads on to the bonus warning.
    if (place != 0) return;
    ASSERT_TRUE(stepUntil([&] { return race.standings()->menuButton().isEnable(); }, 60));
    press(race.standings()->menuButton());
    step(30);
    shoot("bonus-warning");
}

TEST_P(RaceScreensLook, TheMissionAndAttackResultsFit) {
    SceneGame& mission = startRace(firstRaceOf(RaceType::Precision),
                                   [](RaceProperties& record) { record.data = "1;16;9;4"; });
    ASSERT_TRUE(stepUntil([&] { return mission.state() == State::BriefingWaits; }));
    expectOnScreen(mission.preGara()->label(), "mission briefing");
    shoot("briefing-cones");
    goToRacing(mission);
    // With a leading 1 in its data the mission runs out within these 60 frames, though nobody
    // steers.
    ASSERT_TRUE(stepUntil([&] { return mission.state() == State::MissionResult; }, 60));
    step(45);
    expectOnScreen(mission.missionResult()->countLabel(), "time up");
    expectOnScreen(mission.missionResult()->resultLabel(), "failure");
    shoot("cones-result");
    press(mission.missionResult()->restartButton());
    // The mission's scene must be gone before the next startRace, which would otherwise find it
    // still running and return it.
    ASSERT_TRUE(stepUntil([&] { return runningSceneName() == "SceneFakeToGame"; }, 90));
    step(45);

    SceneGame& attack = startRace(firstRaceOf(RaceType::Attack), [](RaceProperties& record) {
        record.laps = 1;
        record.data = "999;6";
    });
    driveToAttackResult(attack);
    step(45);
    expectOnScreen(attack.attackResult()->countLabel(), "best lap");
    expectOnScreen(attack.attackResult()->targetLabel(), "target");
    shoot("attack-result");
}

// Each pair of surface and language may stand here only once, since the test names are made from
// the two.
INSTANTIATE_TEST_SUITE_P(SurfacesAndLanguages, RaceScreensLook,
                         testing::Values(Look{{640, 960}, "en"}, Look{{720, 1280}, "de"},
                                         Look{{768, 1024}, "ru"}, Look{{640, 960}, "zh"},
                                         Look{{720, 1280}, "ru"}, Look{{768, 1024}, "zh"},
                                         Look{{768, 1024}, "de", /*oldTV=*/true},
                                         Look{{1080, 2400}, "zh"}),
                         describe);

}  // namespace
}  // namespace test
