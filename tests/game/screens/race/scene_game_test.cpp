/*
 * Plays the race scene from start to exit and checks its states, its popups, the scene it leads to
 * and what it saves or reports. Most tests start a race with an adjusted record, bring it to the
 * green light, end or pause it through the fixture's helpers, and then wait for a state or for an
 * arrival at a stub scene. Tests that run several races clear the arrivals or results of the round
 * before and step past the fade, so that no round sees the traces of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/display/game_gui.h"
#include "game/race/items/game_items_manager.h"
#include "game/screens/race/end_arrived_grid.h"
#include "game/screens/race/end_precision.h"
#include "game/screens/race/end_race.h"
#include "game/screens/race/game_pause.h"
#include "game/screens/race/pre_gara.h"
#include "game/screens/race/returned_from_race.h"
#include "race_scene_test.h"

namespace test {
namespace {

using State = SceneGame::State;

// The first arrival at the scene decides, even if a later one brought other data, so a test with
// several rounds has to clear the list before each.
bool arrivedAt(std::string_view scene, void* userData) {
    for (const Arrival& arrival : RaceSceneTest::arrivals())
        if (arrival.scene == scene) return arrival.userData == userData;
    return false;
}

// Ends a race at a chosen place, counted from 0, and follows it through cup, standings and exit.
// Second place earns silver in a normal race but nothing in a head-to-head. Only the win passes
// through the bonus warning, and it arrives without user data, while the other results reach the
// menu with returnedFromRace.
TEST_F(RaceSceneTest, ThePlaceDecidesTheCupAndWhereTheRaceLeads) {
    struct Case {
        RaceType type;
        int place;
        RaceCup cup;
        /// What the cup popup says in place of a cup.
        const char* placeText;
        const char* next;
    };
    for (const auto [type, place, cup, placeText, next] :
         {Case{RaceType::Race, 0, RaceCup::Gold, nullptr, "SceneFakeToBonus"},
          Case{RaceType::Race, 1, RaceCup::Silver, nullptr, "SceneMenu"},
          Case{RaceType::Race, 3, RaceCup::None, "4th", "SceneMenu"},
          Case{RaceType::HeadToHead, 1, RaceCup::None, "2nd", "SceneMenu"}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(type) << ", place " << place);
        arrivals().clear();
        const int index = firstRaceOf(type);
        // The first three cases run the same race, so the gold of the first would still stand when
        // the second expects silver. The reset comes before startRace, which saves it.
        gameData().raceInfos[size_t(index)].bestCup = RaceCup::None;
        SceneGame& race = startRace(index, [](RaceProperties& record) { record.laps = 1; });
        ASSERT_FALSE(race.abandoned());
        goToRacing(race);
        finishInPlace(race, place);

        ASSERT_TRUE(stepUntil([&] { return race.state() == State::Cup; }, 3));
        ASSERT_NE(race.cupPopup(), nullptr);
        // The popup shows either a cup or a place text; a missing label counts as an empty text in
        // the check below.
        EXPECT_EQ(race.cupPopup()->cup() != nullptr, cup != RaceCup::None);
        const frw::res::font* placeLabel = race.cupPopup()->placeLabel();
        EXPECT_EQ(placeLabel ? placeLabel->getString() : std::string(), placeText ? placeText : "");
        ASSERT_TRUE(stepUntil([&] { return race.state() == State::Standings; }, 30 * 6));
        const auto& rows = race.standings()->rows();
        ASSERT_GE(rows.size(), 10u);
        // Yellow marks the player's own row, so this proves that the player stands at the place
        // asked for.
        EXPECT_EQ(rows[size_t(place)]->nameLabel().node().getColor(), (Rgb8{255, 255, 0}));
        // No cup is recorded until the player leaves the results.
        EXPECT_EQ(gameData().raceInfos[size_t(index)].bestCup, RaceCup::None);

        ASSERT_TRUE(stepUntil([&] { return race.standings()->menuButton().isEnable(); }, 60));
        press(race.standings()->menuButton());
        if (std::string_view(next) == "SceneFakeToBonus") {
            ASSERT_TRUE(stepUntil([&] { return race.state() == State::BonusWarning; }, 3));
            step(15);  // past the double-tap window of the menu button's press
            tap({160, 240});
            ASSERT_TRUE(stepUntil([&] { return arrivedAt(next, nullptr); }, 60));
        } else {
            ASSERT_TRUE(stepUntil([&] { return arrivedAt(next, returnedFromRace); }, 90));
        }
        // Loading replaces the progress in memory with what was saved, so a cup that was set but
        // not saved would fail here.
        gameData().load();
        EXPECT_EQ(gameData().raceInfos[size_t(index)].bestCup, cup);
        step(45);  // to the end of the fade
    }
}

// Asks only whether the scene was reached, whatever data it was given.
bool reached(std::string_view scene) {
    return std::ranges::any_of(RaceSceneTest::arrivals(),
                               [scene](const Arrival& arrival) { return arrival.scene == scene; });
}

// The bonus warning waits for a tap and then leads to SceneFakeToBonus. A press on a key of the
// pause popup above it must not count as that tap, so each choice is checked for having stayed
// away from that scene.
TEST_F(RaceSceneTest, APauseOverTheBonusWarningKeepsItsTapsToItself) {
    enum class Choice { Resume, Restart, Leave };
    struct Case {
        Choice choice;
        const char* next;
    };
    for (const auto [choice, next] :
         {Case{Choice::Resume, "SceneFakeToBonus"}, Case{Choice::Restart, "SceneFakeToGame"},
          Case{Choice::Leave, "SceneMenu"}}) {
        SCOPED_TRACE(next);
        arrivals().clear();
        SceneGame& race =
            startRace(firstRaceOf(RaceType::Race), [](RaceProperties& record) { record.laps = 1; });
        goToRacing(race);
        // Only a win leads to the warning.
        finishInPlace(race, 0);
        ASSERT_TRUE(stepUntil([&] { return race.state() == State::Standings; }, 30 * 6));
        ASSERT_TRUE(stepUntil([&] { return race.standings()->menuButton().isEnable(); }, 60));
        press(race.standings()->menuButton());
        ASSERT_TRUE(stepUntil([&] { return race.state() == State::BonusWarning; }, 3));
        step(15);  // past the double-tap window of the menu button's press

        pressBackKey();
        GamePause& popup = *race.pausePopup();
        ASSERT_TRUE(stepUntil([&] { return popup.exitButton().isEnable(); }, 60));
        switch (choice) {
            case Choice::Resume:
                press(popup.resumeButton());
                // The 40 frames leave room for the second that a resume takes.
                ASSERT_TRUE(stepUntil([&] { return race.state() == State::BonusWarning; }, 40));
                // The press on the resume key has been and gone by now; had the warning taken it
                // too, the bonus scene would be on its way.
                EXPECT_FALSE(reached("SceneFakeToBonus"));
                // The warning takes its tap again once the race goes on.
                step(15);
                tap({160, 240});
                break;
            case Choice::Restart: press(popup.restartButton()); break;
            case Choice::Leave:
                press(popup.exitButton());
                // Gives a tap that leaked through to the warning time to show its effect before
                // the check.
                step(15);
                EXPECT_FALSE(reached("SceneFakeToBonus"));
                ASSERT_TRUE(popup.confirmButton().isEnable());
                EXPECT_EQ(popup.title().getString(), frw::text::get(102));
                press(popup.confirmButton());
                break;
        }
        ASSERT_TRUE(stepUntil([&] { return reached(next); }, 90));
        // For restart and leave the whole way out must avoid the bonus scene, so the check is made
        // again after the arrival.
        if (choice != Choice::Resume) {
            EXPECT_FALSE(reached("SceneFakeToBonus"));
        }
        step(45);  // to the end of the fade
    }
}

TEST_F(RaceSceneTest, EveryRowOfTheStandingsSlidesInToItsPlace) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race), [](RaceProperties& record) {
        record.laps = 1;
        // Three opponents and the player make four cars, while the table keeps its ten rows. Rows
        // 0 to 3 therefore have an icon, and from row 4 on there is none.
        record.cars.resize(3);
    });
    goToRacing(race);
    finishInPlace(race, 2);
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::Standings; }, 30 * 6));
    const auto& rows = race.standings()->rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NE(rows[3]->icon(), nullptr);
    EXPECT_EQ(rows[4]->icon(), nullptr);
    // Every row comes up from below the screen, a tenth of a second after the one above it.
    for (const auto& row : rows) EXPECT_EQ(row->position().y, 600);
    // The tenth row sets off nine tenths of a second after the first, that is 27 frames. After 15
    // frames the first row has arrived and the last has not yet moved.
    step(15);
    EXPECT_EQ(rows.front()->position().y, 80);
    EXPECT_EQ(rows.back()->position().y, 600);
    // Now 45 frames have passed and the last row is in place as well, at 80 + 35 x 9 = 395.
    step(30);
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row]->position().y, 80 + 35 * float(row)) << "row " << row + 1;
}

TEST_F(RaceSceneTest, APauseHoldsTheRaceUntilASecondAfterTheResume) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    goToRacing(race);
    // Lets the car get going, so that a position that stays the same later shows a held race.
    step(60);
    pressBackKey();
    step();
    ASSERT_TRUE(race.halted());
    const Point before = race.playersCar()->position();
    GamePause& popup = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return popup.resumeButton().isEnable(); }, 60));
    // The race has to stand still while the popup is open too, not just during the second after
    // it.
    step(30);
    press(popup.resumeButton());
    EXPECT_EQ(race.state(), State::Resuming);
    // A second is 30 frames. The 26 here, after the press, still fall short of it, and the 6 that
    // follow carry the race past it.
    step(26);
    EXPECT_EQ(race.state(), State::Resuming);
    EXPECT_EQ(race.playersCar()->position(), before);
    EXPECT_TRUE(stepUntil([&] { return race.state() == State::Racing; }, 6));
    // A few frames of driving make the car's movement show in its position.
    step(10);
    EXPECT_NE(race.playersCar()->position(), before);
}

// Going on with the race reads as a play triangle: its flat side to the left, narrowing to a point
// on the right, where an arrow's point to the left would read as going back.
TEST_F(RaceSceneTest, ThePausesResumeKeyShowsAPlayTriangle) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    goToRacing(race);
    pressBackKey();
    const GamePause& popup = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return popup.resumeButton().isEnable(); }, 60));
    step(30);
    const engine::Image shot = snapshot("pause-resume");

    // The symbol's lit and shaded white, column by column, inside the key's rim. The row of keys
    // stands in the middle of the screen, whichever way the view counts y.
    constexpr engine::Rgba8 kWhite{255, 255, 255, 255};
    // The shaded part of the symbol, counted along with the white so that the shading does not cut
    // into a column's height.
    constexpr engine::Rgba8 kMist{185, 191, 208, 255};
    // Keeps the key's border out of the count, in case it has the same colours.
    constexpr float kRim = 12;
    const Rect key = popup.resumeButton().rect();
    std::vector<int> heights;
    for (int x = int(key.minX() + kRim); x < int(key.maxX() - kRim); ++x) {
        int height = 0;
        for (int y = int(key.minY() + kRim); y < int(key.maxY() - kRim); ++y)
            height += shot.at(x, y) == kWhite || shot.at(x, y) == kMist;
        // Columns without a lit pixel are the margins beside the symbol; a zero on the left would
        // break the falling order.
        if (height > 0) heights.push_back(height);
    }
    // An empty list counts as sorted and has no front or back, so a missing symbol has to fail
    // here first.
    ASSERT_GT(heights.size(), 8u);
    // Equal neighbours are allowed: 20, 20, 16, 10, 4 passes, while 4, 10, 20, an arrow to the
    // left, does not.
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>()))
        << testing::PrintToString(heights);
    // Falling order alone would also accept a block or bars of one height. The first column must
    // be at least three times as high as the last, as 18 is to 6.
    EXPECT_GE(heights.front(), 3 * heights.back()) << testing::PrintToString(heights);
}

// The second pause comes while the race is still resuming. If it noted that state as the one to go
// back to, the race would return to Resuming instead of Racing.
TEST_F(RaceSceneTest, APauseWithinTheResumeSecondStillReturnsToTheRace) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    goToRacing(race);
    GamePause& popup = *race.pausePopup();
    for (int pause = 0; pause < 2; ++pause) {
        pressBackKey();
        step();
        ASSERT_TRUE(race.halted());
        ASSERT_TRUE(stepUntil([&] { return popup.resumeButton().isEnable(); }, 60));
        press(popup.resumeButton());
        ASSERT_EQ(race.state(), State::Resuming);
        // Ten frames are well short of the resume second, so the next back key falls within it.
        step(10);
    }
    // The state from before the first pause has lasted through both.
    EXPECT_EQ(race.savedState(), State::Racing);
    EXPECT_TRUE(stepUntil([&] { return race.state() == State::Racing; }, 40));
}

// The controls are drawn over the display. A control moved over the pause key takes the touches
// where it covers the key, and the key keeps those where it shows.
TEST_F(RaceSceneTest, AControlOverThePauseKeyTakesTheTouchesWhereItCoversIt) {
    // The left arrow over the right half of the key, and as high as the screen lets it go, in
    // every layout.
    const Size halfArrow = make<ButtonLeft>()->size() * 2;
    // Both points are in design units. The arrow's middle lies half its width to the right of 160,
    // so its left edge runs through the middle of the key and covers the right half.
    const Point pauseKey{160, 12};
    const Point arrowAt{pauseKey.x + halfArrow.width, halfArrow.height};
    std::string file;
    // Writes 16 layouts of 3 controls, 48 records of 28 bytes: 20 zero bytes, then x and y as
    // floats. The first control of each layout is the left arrow; the other two go to x 140 and
    // 240 at y 420, away from the key.
    for (int point = 0; point < 16 * 3; ++point) {
        const Point at = point % 3 == 0 ? arrowAt : Point{40.0f + 100 * float(point % 3), 420};
        file.append(20, '\0');
        file.append(reinterpret_cast<const char*>(&at.x), 4);
        file.append(reinterpret_cast<const char*>(&at.y), 4);
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the race starts and reads it.
    std::ofstream(frw::file::manager::getWriteablePath() + "/controller.bin", std::ios::binary)
        << file;

    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    goToRacing(race);
    const Player& player = *race.player();
    // Shows that the file was read as meant; with another layout the touches below would prove
    // nothing.
    ASSERT_EQ(player.leftButton()->position(), arrowAt);
    ASSERT_TRUE(race.display()->pauseButton().isEnable());
    struct Case {
        const char* what;
        float x;  // from the key's middle, in design units
        int controls;
        bool pauses;
    };
    // The case that pauses comes last, since a halted race would spoil the other. The touches land
    // at x 164, on the arrow, and at x 156, on the bare key.
    for (const auto& [what, x, controls, pauses] :
         {Case{"where the arrow covers the key", 4, Player::kLeft, false},
          Case{"where the key shows", -4, 0, true}}) {
        SCOPED_TRACE(what);
        const Point at = toView(pauseKey + Point{x, 0});
        touchDown(at);
        step();
        // Checked while the finger is still down, as the control is held only that long.
        EXPECT_EQ(player.controls, controls);
        touchUp(at);
        step(2);
        EXPECT_EQ(race.halted(), pauses);
    }
}

// The briefing ignores the background callback but obeys the back key; once racing, the callback
// pauses as well.
TEST_F(RaceSceneTest, TheBackKeyPausesAnyStateAndTheBackgroundOnlyTheRace) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::BriefingWaits; }));
    frw::callback::manager::PauseOn()->run();
    step(2);
    EXPECT_FALSE(race.halted());

    pressBackKey();
    step(2);
    ASSERT_TRUE(race.halted());
    GamePause& popup = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return popup.resumeButton().isEnable(); }, 60));
    press(popup.resumeButton());
    // The resume leads back to the state that was paused, here the waiting briefing, after a
    // second of about 30 frames.
    EXPECT_TRUE(stepUntil([&] { return race.state() == State::BriefingWaits; }, 32));

    // Goes on from the same briefing, which still has to accept its continue key after the pause.
    goToRacing(race);
    frw::callback::manager::PauseOn()->run();
    step(2);
    EXPECT_TRUE(race.halted());
}

TEST_F(RaceSceneTest, LeavingFromThePauseAsksFirstAndRecordsNothing) {
    const int index = firstRaceOf(RaceType::Race);
    SceneGame& race = startRace(index);
    goToRacing(race);
    pressBackKey();
    GamePause& popup = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return popup.exitButton().isEnable(); }, 60));

    press(popup.exitButton());
    // The question takes the place of the ordinary keys in the same popup, and cancel brings them
    // back.
    EXPECT_FALSE(popup.resumeButton().isVisible());
    ASSERT_TRUE(popup.confirmButton().isEnable());
    press(popup.cancelButton());
    EXPECT_TRUE(popup.resumeButton().isVisible());
    EXPECT_FALSE(popup.confirmButton().isVisible());

    press(popup.exitButton());
    press(popup.confirmButton());
    // The menu gets no user data here, unlike after a finished race, which sends returnedFromRace.
    ASSERT_TRUE(stepUntil([&] { return arrivedAt("SceneMenu", nullptr); }, 90));
    EXPECT_EQ(gameData().raceInfos[size_t(index)].bestCup, RaceCup::None);
}

// Each case spoils one part of the record before the scene reads it: a track file that is not
// there, or a data text one field short, such as "20" where attack data reads "999;6" elsewhere.
TEST_F(RaceSceneTest, ARaceThatCannotBeBuiltGoesBackToTheMenu) {
    struct Case {
        const char* what;
        RaceType type;
        std::function<void(RaceProperties&)> spoil;
    };
    const Case cases[] = {
        {"a missing track", RaceType::Race,
         [](RaceProperties& record) { record.file = "missing.vxpath"; }},
        {"attack data without a car", RaceType::Attack,
         [](RaceProperties& record) { record.data = "20"; }},
        {"cone data without a car", RaceType::Precision,
         [](RaceProperties& record) { record.data = "32;16;9"; }},
    };
    for (const auto& [what, type, spoil] : cases) {
        SCOPED_TRACE(what);
        arrivals().clear();
        SceneGame& race = startRace(firstRaceOf(type), spoil);
        // The scene knows this as soon as startRace returns it, before any briefing.
        EXPECT_TRUE(race.abandoned());
        // An abandoned scene still runs for some frames until the switch, and has to get through
        // them without a race.
        step(10);
        EXPECT_TRUE(stepUntil([&] { return arrivedAt("SceneMenu", returnedFromRace); }, 90));
    }
}

// With one lap the beaten target and the end of the last lap fall together, which must not bring
// up two results or two reports. With three laps the target is beaten before the laps are used up.
TEST_F(RaceSceneTest, AnAttackLapUnderTheTargetEndsTheRaceOnceAndIsKept) {
    for (const int laps : {1, 3}) {
        SCOPED_TRACE(testing::Message() << laps << " laps");
        const int index = firstRaceOf(RaceType::Attack);
        // Clears the time and cup of the round before, which would otherwise stand as the best.
        gameData().raceInfos[size_t(index)] = {.unlocked = true};
        SceneGame& race = startRace(index, [laps](RaceProperties& record) {
            record.laps = laps;
            record.data = "999;6";
        });
        driveToAttackResult(race);
        const EndTimeAttack* result = race.attackResult();
        step(30);
        // The same popup a second later means that no other result has replaced it.
        EXPECT_EQ(race.attackResult(), result);
        EXPECT_TRUE(result->showsCup());

        // Read back as the next scene would.
        gameData().raceInfos[size_t(index)] = {};
        // The record in memory was just emptied, so the values checked below can come only from
        // the save.
        gameData().load();
        const RaceInfo& kept = gameData().raceInfos[size_t(index)];
        EXPECT_LT(kept.bestTime, RaceInfo::kNoTime);
        EXPECT_EQ(kept.bestCup, RaceCup::Gold);

        // The best lap went to the track's leaderboard once, in whole milliseconds.
        const auto reports = host_.callsTo("SocialSystem_LeaderboardReportScore");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].arguments.at(0),
                  engine::JavaValue(*gameData().currentLeaderboardId()));
        // The cast cuts off the fraction: a lap of 41.2379 seconds is reported as 41237.
        EXPECT_EQ(reports[0].arguments.at(1),
                  engine::JavaValue(static_cast<int>(kept.bestTime * 1000)));
        // The host keeps its calls across rounds, so they are emptied for the next round to count
        // one report again.
        host_.calls.clear();
        press(result->menuButton());
        ASSERT_TRUE(stepUntil([&] { return runningSceneName() == "SceneMenu"; }, 90));
        step(45);
    }
}

TEST_F(RaceSceneTest, ATimeAttackLeftByThePauseReportsItsBestLap) {
    GameData& data = gameData();
    data.mode = GameMode::TimeAttack;
    // Loads the list for the mode set just before; startRace then takes its index from that list.
    data.loadTracksOfMode();
    // No lap beats a par of a second, so the race would never end by itself.
    data.attackTarget = 1;
    data.raceInfos[0] = {.unlocked = true};
    SceneGame& race = startRace(0);
    goToRacing(race);
    ASSERT_TRUE(stepUntil(
        [&] {
            // Drives until one lap is counted, the least that gives a best time to report.
            autopilot(race);
            return race.playersCar()->laps == 1;
        },
        30 * 120));
    const float best = data.currentResult().bestTime;
    ASSERT_LT(best, RaceInfo::kNoTime);
    // A finished lap alone sends nothing; the report is made when the player leaves.
    EXPECT_TRUE(host_.callsTo("SocialSystem_LeaderboardReportScore").empty());

    pressBackKey();
    GamePause& popup = *race.pausePopup();
    ASSERT_TRUE(stepUntil([&] { return popup.exitButton().isEnable(); }, 60));
    press(popup.exitButton());
    press(popup.confirmButton());
    ASSERT_TRUE(stepUntil([&] { return runningSceneName() == "SceneMenu"; }, 90));
    // One report only, with the best lap as it was read before the pause.
    const auto reports = host_.callsTo("SocialSystem_LeaderboardReportScore");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].arguments.at(0), engine::JavaValue(*data.currentLeaderboardId()));
    EXPECT_EQ(reports[0].arguments.at(1), engine::JavaValue(static_cast<int>(best * 1000)));
}

// A chance of 1 breaks exactly one of five opponents, and a chance of 0 none. Without opponents
// nothing breaks even at 1, as the player's own car is exempt.
TEST_F(RaceSceneTest, AnOpponentsEngineBreaksWhenTheDrawSaysSo) {
    struct Case {
        int opponents;
        float chance;
        int broken;
    };
    for (const auto [opponents, chance, broken] : {Case{5, 1, 1}, Case{5, 0, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << opponents << " opponents, chance " << chance);
        gameData().engineBroken = chance;
        SceneGame& race =
            startRace(firstRaceOf(RaceType::Race), [opponents](RaceProperties& record) {
                // Two laps put the latest break at half of 5 x 1 + 15, which is 10 seconds; the
                // test races for 11.
                record.laps = 2;
                record.cars.resize(size_t(opponents));
            });
        goToRacing(race);
        // The latest break comes after half of 5 x (laps - 1) + 15 seconds of racing.
        step(30 * 11);
        const auto& cars = race.items()->cars();
        EXPECT_EQ(std::ranges::count_if(cars, [](const Ref<BaseCar>& car) { return car->broken; }),
                  broken);
        EXPECT_FALSE(race.playersCar()->broken);
        pressBackKey();
        GamePause& popup = *race.pausePopup();
        ASSERT_TRUE(stepUntil([&] { return popup.restartButton().isEnable(); }, 60));
        // Leaves by a restart, so that the next case starts from a scene other than a race.
        press(popup.restartButton());
        ASSERT_TRUE(stepUntil([&] { return runningSceneName() == "SceneFakeToGame"; }, 90));
        step(45);
    }
}

TEST_F(RaceSceneTest, AMissionEndsWhenItsClockPassesZero) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Precision),
                                [](RaceProperties& record) { record.data = "2;16;9;4"; });
    goToRacing(race);
    // The clock starts below zero and runs up to it, so the mission has not ended yet.
    EXPECT_LT(gameData().missionTime, 0);
    // With the leading 2 the clock takes two seconds, 60 frames, and ten more are allowed.
    ASSERT_TRUE(stepUntil([&] { return race.state() == State::MissionResult; }, 70));
    // The result popup has to be part of a scene to be seen, not merely to exist.
    EXPECT_NE(race.missionResult()->getScene(), nullptr);
    EXPECT_FALSE(race.missionResult()->showsCup());
}

}  // namespace
}  // namespace test
