/*
 * Puts values into the race display through its setters and reads back the text, visibility and
 * colour of its labels. Most tests take the display from a race built by `raceOf`, since the
 * clock, the target and the lap count are filled in from the record and its data string. The
 * podium test makes bare displays instead, which take the race type from the current track in the
 * game data. Where a label has to give way to another with time, the stage is stepped, not the
 * display.
 */
#include <gtest/gtest.h>

#include "engine/base/colour.h"
#include "game/data/game_data.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/race_stage.h"

namespace test {
namespace {

class Display : public RaceTest {
protected:
    /// A display of that type, on a race of three laps.
    RaceStage& raceOf(RaceType type, const char* data = "") {
        RaceProperties record = raceRecord(type, "track02.vxpath", 2, 3);
        record.data = data;
        // A display made without a race reads its type from this entry, as the podium test shows,
        // so it has to agree with the record before the race is built.
        gameData().tracks.at(size_t(gameData().raceIndex())).type = type;
        RaceStage& race = stage();
        race.build(record, 0);
        return race;
    }
    static const std::string& text(const frw::res::font& label) { return label.name(); }
};

TEST_F(Display, ClocksShowMinutesSecondsAndHundredths) {
    // 83.456 is one minute and 23 seconds; the rest is cut to 45 hundredths, where rounding would
    // give 46.
    EXPECT_EQ(GameGui::convertFloatToTimeFormat(83.456f), "1:23:45");
    EXPECT_EQ(GameGui::convertFloatToTimeFormat(0), "0:00:00");
    auto& mission =
        static_cast<GameGuiPrecision&>(raceOf(RaceType::Precision, "60;10;8;1").display());
    EXPECT_EQ(text(mission.clock()), "-1:00:00");
    // The sign belongs to the value: time left is negative, so the 60 in the data starts the clock
    // at minus one minute.
    mission.setTimer(-2.5f);
    EXPECT_EQ(text(mission.clock()), "-0:02:50");
}

TEST_F(Display, ThePodiumHasBadgesAndTheRestTheirPlace) {
    struct Case {
        RaceType type;
        int place;
        // Index of the one badge that shows, or -1 when the place is written out instead.
        int badge;
        const char* text;
    };
    // Places count from zero, so 3 reads "4th". Second place earns a badge in a plain race but
    // only text in a head to head.
    for (const auto [type, place, badge, shown] :
         {Case{RaceType::Race, 0, 0, ""}, Case{RaceType::Race, 1, 1, ""},
          Case{RaceType::Race, 2, 2, ""}, Case{RaceType::Race, 3, -1, "4th"},
          Case{RaceType::Race, 9, -1, "10th"}, Case{RaceType::HeadToHead, 1, -1, "2nd"}}) {
        SCOPED_TRACE(place);
        gameData().tracks.at(size_t(gameData().raceIndex())).type = type;
        GameGui display;
        // Starting from fourth place makes each podium case switch the label off and a badge on;
        // for place 3 the second call repeats the rank.
        display.setRank(3);
        display.setRank(place);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(display.badge(i)->isVisible(), i == badge) << i;
        EXPECT_EQ(display.place()->isVisible(), badge < 0);
        if (badge >= 0) continue;
        EXPECT_EQ(text(*display.place()), shown);
    }
}

TEST_F(Display, TheLastLapHasABanner) {
    GameGui& display = raceOf(RaceType::Race).display();
    EXPECT_EQ(text(display.lap()), "1/3");
    display.setLap(2);
    EXPECT_EQ(text(display.lap()), "2/3");
    EXPECT_FALSE(display.lastLapBanner().isVisible());
    // The second call repeats the lap and must leave the banner up.
    for (int twice = 0; twice < 2; ++twice) {
        display.setLap(3);
        EXPECT_FALSE(display.lap().isVisible());
        EXPECT_TRUE(display.lastLapBanner().isVisible());
    }
}

TEST_F(Display, HitsTurnGreenOnTheTarget) {
    auto& display =
        static_cast<GameGuiPrecision&>(raceOf(RaceType::Precision, "60;10;8;1").display());
    // Seven hits against the 8 in the data string: one short, so not yet green. Reaching the
    // target exactly is enough.
    display.setConi(7, 10);
    EXPECT_EQ(text(display.count()), "07");
    EXPECT_EQ(text(display.lap()), "/8");
    EXPECT_NE(display.count().node().getColor(), engine::kGreen);
    display.setConi(8, 10);
    EXPECT_EQ(display.count().node().getColor(), engine::kGreen);
}

TEST_F(Display, ALapOfATimedRaceShowsItsGapForTwoSeconds) {
    RaceStage& race = raceOf(RaceType::Attack, "30;1");
    auto& display = static_cast<GameGuiTimeAttack&>(race.display());
    EXPECT_EQ(text(display.bestLap()), "0:30:00");
    struct Case {
        float lap;
        const char* text;
        Rgb8 colour;
    };
    // The gap is the target minus the lap: 30 - 31.5 gives -1.5 in red, 30 - 28.5 gives +1.5 in
    // green.
    for (const auto [lap, shown, colour] :
         {Case{31.5f, "-0:01:50", engine::kRed}, Case{28.5f, "+0:01:50", engine::kGreen}}) {
        display.setLapTime(lap);
        EXPECT_EQ(text(display.lapTime()), shown);
        EXPECT_EQ(display.lapTime().node().getColor(), colour);
        EXPECT_TRUE(display.lapTime().isVisible());
        EXPECT_FALSE(display.clock().isVisible());
        // Two seconds are 60 frames: the gap still stands after 55 and has given way to the clock
        // after 65.
        step(55);
        EXPECT_TRUE(display.lapTime().isVisible());
        step(10);
        EXPECT_FALSE(display.lapTime().isVisible());
        EXPECT_TRUE(display.clock().isVisible());
    }
}

TEST_F(Display, InTimeAttackModeTheWorldRecordStandsAndThereAreFiveLaps) {
    // Set before the race is built, so that the 29.25 seconds replace the 30 of the data string as
    // the time to beat.
    gameData().mode = GameMode::TimeAttack;
    gameData().attackTarget = 29.25f;
    gameData().attackHolder = "Wren";
    auto& display = static_cast<GameGuiTimeAttack&>(raceOf(RaceType::Attack, "30;1").display());
    EXPECT_EQ(text(display.bestLap()), "Wren (0:29:25)");
    display.setLap(2);
    EXPECT_EQ(text(display.lap()), "2/5");
    display.setLapTime(30.25f);
    EXPECT_EQ(text(display.lapTime()), "-0:01:00");
    gameData().mode = GameMode::Arcade;
}

}  // namespace
}  // namespace test
