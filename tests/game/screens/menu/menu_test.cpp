#include <fmt/core.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "game/data/my_achievements.h"
#include "game/race/display/game_gui.h"
#include "game/screens/menu/menu_panels.h"
#include "game/screens/menu/scene_menu.h"
#include "game/screens/screens_test.h"

void PrintTo(MenuState state, std::ostream* out) {
    *out << "state " << static_cast<int>(state);
}

namespace {

/// The menu as the game shows it, once its entry has played.
class Menu : public test::ScreensTest {
protected:
    explicit Menu(Size surface = {640, 960}) : ScreensTest(surface) {}

    void open(void* data = nullptr) {
        enter("SceneMenu", data);
        stepSeconds(2.5f);
    }
    SceneMenu& menu() { return static_cast<SceneMenu&>(running()); }
    MenuState state() { return menu().state(); }

    /// From the main menu to arcade mode's race list.
    void toTracks() {
        press<buttonPlay>();
        ASSERT_EQ(state(), MenuState::Modes);
        press<ButtonArcade>();
        ASSERT_EQ(state(), MenuState::Tracks);
    }
    void toCars() {
        toTracks();
        press<buttonTrackPlay>();
        ASSERT_EQ(state(), MenuState::Cars);
    }
    /// Where no panel has a button.
    void tapAnywhere() {
        tap({300, 150});
        step();
    }
    /// Gold cups in the first races, and the cars that they reach announced, as the menu leaves
    /// them once it has shown the cups.
    void winGolds(int count) {
        for (int race = 0; race < count; ++race) data().raceInfos[race].bestCup = RaceCup::Gold;
        for (size_t car = 0; car < data().cars.size(); ++car)
            data().carUnlockShown[car] = data().cars[car].cups <= count;
        data().save();
    }
    /// Gold cups in the first races, the last one won in the race just run: not yet shown, nor
    /// the car that it reaches.
    void winNewGold(int count) {
        winGolds(count - 1);
        RaceInfo& won = data().raceInfos[count - 1];
        won.bestCup = RaceCup::Gold;
        won.unlocked = won.improved = won.firstGold = won.rewardPending = true;
        data().pendingScore = 50'000;
        data().trackCursors = count - 1;
        data().save();
    }
};

TEST_F(Menu, ModeRaceAndCarLeadToTheRace) {
    open();
    EXPECT_EQ(host_.callsTo("SocialSystem_LeaderboardRequestRank").size(), 1u);
    toCars();
    press<buttonCarsNext>();
    EXPECT_EQ(data().currentCar, 1);
    press<buttonCarsPlay>(0);
    EXPECT_EQ(state(), MenuState::Idle);
    EXPECT_TRUE(stepUntilScene("SceneFakeToGame"));
    stepSeconds(1.5f);  // the menu fades out, and is let go
    EXPECT_EQ(data().lastCar, 1);
    EXPECT_EQ(writtenFile("arcade.bin"), std::string("\0\0\0\0", 4));
}

TEST_F(Menu, ACursorFileIsHeldWithinTheModesRaceList) {
    const int32_t farOff = 999;
    writeFile("arcade.bin", std::string(reinterpret_cast<const char*>(&farOff), 4));
    open();
    toTracks();
    const int last = static_cast<int>(data().tracks.size()) - 1;
    ASSERT_GT(last, 0);
    EXPECT_EQ(static_cast<int>(data().trackCursors & 0xff), last);
    EXPECT_EQ(pressable<buttonTrackNext>(), nullptr);
    press<buttonTrackPrev>();
    EXPECT_EQ(data().raceIndex(), last - 1);
}

TEST_F(Menu, TheFirstEntryAfterInstallingShowsNoInterstitial) {
    open();
    EXPECT_TRUE(host_.callsTo("System_ChartboostShowInterestitial").empty());
    EXPECT_EQ(writtenFile("chartboost.bin"), std::string("\1\0\0\0", 4));
    enter("First");
    open();
    EXPECT_EQ(host_.callsTo("System_ChartboostShowInterestitial").size(), 1u);
}

TEST_F(Menu, EveryFourthShowingOfTheMainMenuAsksForARating) {
    open();
    for (int showing = 2; showing <= 4; ++showing) {
        EXPECT_NE(state(), MenuState::Review) << showing;
        press<buttonOptions>();
        press<buttonOptionsBack>();
    }
    ASSERT_EQ(state(), MenuState::Review);
    EXPECT_EQ(pressable<buttonPlay>(), nullptr);
    press<requestreviewButtonYES>();
    EXPECT_EQ(state(), MenuState::Main);
    EXPECT_EQ(host_.callsTo("OpenUrl").size(), 1u);
    EXPECT_EQ(writtenFile("reviewdone"), std::string("\4\0\0\0", 4));
}

TEST_F(Menu, BackStepsReturnThroughThePanels) {
    open();
    toCars();
    press<buttonCarsBack>();
    EXPECT_EQ(state(), MenuState::Tracks);
    press<buttonTrackBack>();
    EXPECT_EQ(state(), MenuState::Modes);
    press<buttonBackGames>();
    EXPECT_EQ(state(), MenuState::Main);
}

TEST_F(Menu, ALockedRaceCannotBePlayedUntilTheConfigurationUnlocksEveryRace) {
    const int32_t second = 1;
    writeFile("arcade.bin", std::string(reinterpret_cast<const char*>(&second), 4));
    open();
    ASSERT_FALSE(data().raceInfos[1].unlocked);
    toTracks();
    EXPECT_EQ(pressable<buttonTrackPlay>(), nullptr);
    press<buttonTrackBack>();
    data().unlockTracks = true;
    press<ButtonArcade>();
    ASSERT_EQ(data().raceIndex(), 1);
    const buttonTrackPlay* play = pressable<buttonTrackPlay>();
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->alpha(), 1);
}

TEST_F(Menu, TheMenuRunsWithoutItsBackgroundRace) {
    // No track can be read: the menu shows all the same, and still leads to a race.
    for (int track = 1; track <= 9; ++track)
        for (const char* side : {"", "i"})
            std::remove((directory_.path() / "package" / "common" /
                         fmt::format("track{:02d}{}.vxpath", track, side))
                            .c_str());
    open();
    toCars();
    press<buttonCarsPlay>();
    EXPECT_TRUE(stepUntilScene("SceneFakeToGame"));
}

TEST_F(Menu, ThePlayRowStandsTwoCounterLinesAboveTheBottom) {
    // 440, less two lines of the counter's font (9 units before its scale), then 24 units up on
    // a screen wider than 2:3, or down by the band of a taller one, counted in pixels.
    struct Case {
        Size surface;
        float y;
    };
    for (const auto& [surface, y] :
         {Case{{640, 960}, 422}, {{720, 1280}, 472}, {{768, 1024}, 398}}) {
        restartOn(surface);
        open();
        toCars();
        for (const frw::res::button* key : std::initializer_list<const frw::res::button*>{
                 inScene<buttonTrackPlay>(), inScene<buttonTrackNext>(), inScene<buttonCarsPlay>(),
                 inScene<buttonCarsNext>(), inScene<buttonCarsPrev>()})
            EXPECT_FLOAT_EQ(key->position().y, y) << surface << " " << key->name();
    }
}

TEST_F(Menu, TheRacePicturesStayInThePanelsWindowOnEveryScreen) {
    // Where each stands against the panel's skin on a 2:3 screen, in design units.
    std::map<std::string, Point> upright;
    for (const Size surface : {Size{640, 960}, {720, 1280}, {1080, 2400}, {768, 1024}}) {
        restartOn(surface);
        writeFile("reviewdone", std::string("\4\0\0\0", 4));  // no rating prompt in the way
        open();
        toTracks();
        winGolds(1);
        press<buttonTrackNext>();
        press<buttonTrackPrev>();
        const frw::res::element* skin = elementNamed("Skin_Mission");
        ASSERT_NE(skin, nullptr);
        for (const std::string& name : {data().tracks[0].icon, std::string("Direction_Normal"),
                                        std::string("Ico_Gold"), std::string("Ico_Race")}) {
            const frw::res::element* picture = elementNamed(name);
            ASSERT_NE(picture, nullptr) << name;
            const Point against = picture->position() - skin->position();
            if (surface == Size{640, 960}) upright[name] = against;
            EXPECT_NEAR(against.x, upright[name].x, 0.5f) << surface << " " << name;
            EXPECT_NEAR(against.y, upright[name].y, 0.5f) << surface << " " << name;
        }
    }
}

TEST_F(Menu, ALockedCarRefusesWithASoundAndItsReason) {
    data().lastCar = 3;  // needs a gold cup
    data().save();
    open();
    toCars();
    press<buttonCarsPlay>(0.3f);
    EXPECT_TRUE(isPlaying(Sound::DriverLocked));
    EXPECT_EQ(state(), MenuState::CarLocked);
    EXPECT_EQ(pressable<buttonCarsPlay>(), nullptr);
    // The first tap falls in its opening fade, and does nothing; the next one closes it.
    tapAnywhere();
    stepSeconds(1);
    EXPECT_EQ(state(), MenuState::CarLocked);
    tapAnywhere();
    stepSeconds(1);
    EXPECT_EQ(state(), MenuState::Cars);
    EXPECT_NE(pressable<buttonCarsPlay>(), nullptr);
    EXPECT_EQ(runningName(), "SceneMenu");
}

TEST_F(Menu, ACarThatTheRaceBarsIsRefusedButStartsInTimeAttack) {
    winGolds(20);
    data().lastCar = 9;  // car 10, too strong for the first race
    data().save();
    open();
    toCars();
    press<buttonCarsPlay>(0.3f);
    EXPECT_TRUE(isPlaying(Sound::DriverLocked));
    EXPECT_EQ(state(), MenuState::CarNotAllowed);
    tapAnywhere();
    stepSeconds(1.5f);
    EXPECT_EQ(state(), MenuState::Cars);

    press<buttonCarsBack>();
    press<buttonTrackBack>();
    press<ButtonAttack>();
    ASSERT_EQ(state(), MenuState::Tracks);
    press<buttonTrackPlay>();
    press<buttonCarsPlay>();
    EXPECT_TRUE(stepUntilScene("SceneFakeToGame"));
}

TEST_F(Menu, ANewGoldCupZoomsInAndUnlocksACar) {
    winNewGold(1);
    // Thirty-nine first golds and two unlocks before this one: the fortieth gold and the third
    // unlock complete their larger achievements too.
    const Ref<MyAchievements> store = make<MyAchievements>();
    for (const auto& [row, progress] :
         {std::pair{3, 1}, {4, 5}, {5, 10}, {6, 20}, {7, 39}, {8, 39}, {17, 1}, {18, 2}, {19, 2}})
        store->progress(row) = progress;
    int race = 0;
    enter("SceneMenu", &race);
    // The cup zooms in for 0.75 s, then the buttons rest for a second while its points rise
    // from it, whatever the race behind the menu does.
    stepSeconds(1);
    EXPECT_EQ(state(), MenuState::Tracks);
    EXPECT_EQ(pressable<buttonTrackPlay>(), nullptr);
    const frw::res::font* reward = labelShowing("50.000");
    ASSERT_NE(reward, nullptr);
    const Point cup = toView({235, 230});
    EXPECT_NEAR(reward->rect().minX() + reward->rect().size.width / 2, cup.x, 2);
    EXPECT_LT(reward->rect().maxY(), cup.y);
    EXPECT_GT(reward->rect().minY(), toView({235, 150}).y);
    stepSeconds(1);
    // Sunny needs one gold cup.
    EXPECT_EQ(state(), MenuState::UnlockEntering);
    EXPECT_EQ(data().goldCount, 1);
    EXPECT_TRUE(isPlaying(Sound::DriverUnlocked));
    EXPECT_TRUE(data().carUnlockShown[3]);
    stepSeconds(0.4f);
    EXPECT_EQ(state(), MenuState::UnlockShown);
    tapAnywhere();  // the padlock is still flying
    EXPECT_EQ(state(), MenuState::UnlockShown);
    stepSeconds(0.5f);
    tapAnywhere();
    EXPECT_EQ(state(), MenuState::UnlockLeaving);
    stepSeconds(0.6f);
    EXPECT_EQ(state(), MenuState::Tracks);
    EXPECT_NE(pressable<buttonTrackPlay>(), nullptr);
    EXPECT_EQ(store->progress(7), 40u);
    EXPECT_EQ(store->progress(8), 40u);
    EXPECT_EQ(store->progress(18), 3u);
    EXPECT_EQ(store->progress(19), 3u);
    // The points have been counted into the total, and saved.
    stepSeconds(5);
    EXPECT_EQ(data().pendingScore, 0);
    EXPECT_EQ(data().totalScore, 50'000);
    MyAchievements::finalize();
}

TEST_F(Menu, ANewCupIsAwardedOnceWhateverIsTappedAsItLands) {
    // The race list wakes after half a second, the second race's new gold cup lands after
    // three quarters of one: each tap falls between.
    const std::vector<std::pair<std::string, std::function<void()>>> taps{
        {"next", [this] { tapOn(*inScene<buttonTrackNext>()); }},
        {"previous", [this] { tapOn(*inScene<buttonTrackPrev>()); }},
        {"play", [this] { tapOn(*inScene<buttonTrackPlay>()); }},
        {"back", [this] { tapOn(*inScene<buttonTrackBack>()); }},
        {"back key",
         [this] {
             engine().backKey();
             step(2);
         }},
    };
    const Ref<MyAchievements> store = make<MyAchievements>();
    for (const auto& [name, tapNow] : taps) {
        winNewGold(2);
        data().goldCount = 1;
        data().totalScore = 0;
        data().carUnlockShown = {};
        data().save();
        for (const int row : {3, 17}) store->progress(row) = 0;
        enter("First");
        int race = 0;
        enter("SceneMenu", &race);
        stepSeconds(0.55f);
        tapNow();
        stepSeconds(2);
        EXPECT_EQ(store->progress(3), 1u) << name;
        EXPECT_FALSE(data().raceInfos[1].rewardPending) << name;
        EXPECT_FALSE(data().raceInfos[1].firstGold) << name;
        EXPECT_EQ(data().goldCount, 2) << name;
        // Sunny needs one gold cup.
        EXPECT_TRUE(data().carUnlockShown[3]) << name;
        EXPECT_THAT(state(), testing::AnyOf(MenuState::UnlockEntering, MenuState::UnlockShown))
            << name;
        stepSeconds(1.5f);
        tapAnywhere();
        stepSeconds(1.5f);
        EXPECT_EQ(state(), MenuState::Tracks) << name;
        if (state() != MenuState::Tracks) continue;
        // Moving through the list and back gives nothing more.
        press<buttonTrackNext>();
        press<buttonTrackPrev>();
        stepSeconds(4);
        EXPECT_EQ(data().raceIndex(), 1) << name;
        EXPECT_EQ(store->progress(3), 1u) << name;
        EXPECT_EQ(store->progress(17), 1u) << name;
        EXPECT_EQ(data().totalScore, 50'000) << name;
        EXPECT_EQ(data().pendingScore, 0) << name;
    }
    MyAchievements::finalize();
}

TEST_F(Menu, ANewCarsMessageStandsOverTheRaceListOnEveryScreen) {
    // Whole on the screen, and where its panels stand against the race list's on a 2:3 screen,
    // in design units.
    std::map<std::string, Point> upright;
    for (const Size surface : {Size{640, 960}, {720, 1280}, {1080, 2400}, {768, 1024}}) {
        restartOn(surface);
        winNewGold(1);
        int race = 0;
        enter("SceneMenu", &race);
        stepSeconds(3);
        ASSERT_EQ(state(), MenuState::UnlockShown) << surface;
        const frw::res::element* list = elementNamed("Skin_Mission");
        ASSERT_NE(list, nullptr);
        for (const std::string name : {"Skin_CarsNoStars", "CarsUnderSkin"}) {
            const frw::res::element* panel = elementNamed(name);
            ASSERT_NE(panel, nullptr) << name;
            const Rect rect = panel->rect();
            EXPECT_GE(rect.minY(), 0) << surface << " " << name;
            EXPECT_LE(rect.maxY(), surface.height) << surface << " " << name;
            // A wider screen keeps the panels 20 units higher, and the message where it was.
            if (surface.height * 2 < surface.width * 3) continue;
            const Point against = panel->position() - list->position();
            if (surface == Size{640, 960}) upright[name] = against;
            EXPECT_NEAR(against.x, upright[name].x, 0.5f) << surface << " " << name;
            EXPECT_NEAR(against.y, upright[name].y, 0.5f) << surface << " " << name;
        }
    }
}

TEST_F(Menu, ANewCarsMessageTakesNoKeyUntilItHasGone) {
    winNewGold(1);
    const Ref<MyAchievements> store = make<MyAchievements>();
    int race = 0;
    enter("SceneMenu", &race);
    stepSeconds(3);
    ASSERT_EQ(state(), MenuState::UnlockShown);
    EXPECT_EQ(pressable<buttonTrackPlay>(), nullptr);
    // A key that woke some other way would leave the message half-closed for good, and the
    // car's achievement never counted.
    for (const MenuMessage key : {MenuMessage::TrackPlay, MenuMessage::TracksBack}) {
        send(key);
        step();
        EXPECT_EQ(state(), MenuState::UnlockShown);
    }
    stepSeconds(0.5f);
    tapAnywhere();
    ASSERT_EQ(state(), MenuState::UnlockLeaving);
    send(MenuMessage::TrackPlay);
    step();
    EXPECT_EQ(state(), MenuState::UnlockLeaving);
    stepSeconds(1.2f);
    EXPECT_EQ(state(), MenuState::Tracks);
    EXPECT_NE(pressable<buttonTrackPlay>(), nullptr);
    EXPECT_EQ(store->progress(17), 1u);
    MyAchievements::finalize();
}

TEST_F(Menu, AKeyIsTakenOnlyWhileItsPanelShows) {
    open();
    toTracks();
    // The race list's play and back, released by two fingers in one frame: the cars come, and
    // the back, of a list that has gone, would leave them awake under the choice of mode.
    const auto middle = [](const frw::res::element& key) {
        return key.rect().origin + Point{key.rect().size.width / 2, key.rect().size.height / 2};
    };
    const Point play = middle(*pressable<buttonTrackPlay>());
    const Point back = middle(*pressable<buttonTrackBack>());
    touchDown(play, 0);
    touchDown(back, 1);
    step();
    touchUp(play, 0);
    touchUp(back, 1);
    stepSeconds(1.5f);
    ASSERT_EQ(state(), MenuState::Cars);
    EXPECT_NE(pressable<buttonCarsPlay>(), nullptr);
    // The keys of the other panels, each in a panel where it does not show, change nothing.
    struct Case {
        MenuState panel;
        std::vector<MenuMessage> strangers;
    };
    for (const auto& [panel, strangers] :
         {Case{MenuState::Cars,
               {MenuMessage::ModeChosen, MenuMessage::BackFromModes, MenuMessage::TrackNext,
                MenuMessage::TrackPlay, MenuMessage::TracksBack}},
          {MenuState::Tracks,
           {MenuMessage::ModeChosen, MenuMessage::CarNext, MenuMessage::CarPlay,
            MenuMessage::CarsBack}},
          {MenuState::Modes,
           {MenuMessage::TrackNext, MenuMessage::TrackPlay, MenuMessage::TracksBack,
            MenuMessage::CarNext, MenuMessage::CarPlay, MenuMessage::CarsBack}}}) {
        if (panel == MenuState::Tracks) press<buttonCarsBack>();
        if (panel == MenuState::Modes) press<buttonTrackBack>();
        ASSERT_EQ(state(), panel);
        for (const MenuMessage key : strangers) {
            send(key);
            stepSeconds(1.5f);
            EXPECT_EQ(state(), panel) << static_cast<int>(key);
            EXPECT_EQ(runningName(), "SceneMenu") << static_cast<int>(key);
            EXPECT_EQ(data().raceIndex(), 0) << static_cast<int>(key);
            EXPECT_EQ(data().currentCar, 0) << static_cast<int>(key);
        }
    }
}

TEST_F(Menu, ACarThatANewCupReachesIsAnnouncedWhateverKeyComesWhileTheCupRests) {
    // A key of a panel that has gone, sent while the second gold cup rests: Mr Sprinkle, who
    // needs two, must still be announced.
    for (const MenuMessage key : {MenuMessage::CarPlay, MenuMessage::CarsBack,
                                  MenuMessage::ModeChosen, MenuMessage::TrackPlay}) {
        winNewGold(2);
        enter("First");
        int race = 0;
        enter("SceneMenu", &race);
        stepSeconds(1);
        ASSERT_EQ(state(), MenuState::Tracks);
        send(key);
        stepSeconds(1.5f);
        EXPECT_EQ(runningName(), "SceneMenu") << static_cast<int>(key);
        EXPECT_TRUE(data().carUnlockShown[4]) << static_cast<int>(key);
        EXPECT_THAT(state(), testing::AnyOf(MenuState::UnlockEntering, MenuState::UnlockShown))
            << static_cast<int>(key);
    }
}

TEST_F(Menu, AGameStoppedAsANewCupIsGivenCountsItsRewardsAndItsCarOnce) {
    const auto savedProgress = [this](int row) {
        uint32_t value = 0;
        std::memcpy(&value, writtenFile("achievements").data() + 262 + 4 * row, 4);
        return value;
    };
    // The game is killed: what the files hold then is what the next start finds, whatever the
    // scene would have saved on a tidy way out.
    const auto stopAndStart = [this] {
        namespace fs = std::filesystem;
        const std::vector<fs::path> folders{frw::file::manager::getWriteablePath(),
                                            frw::file::manager::getStorePath()};
        const fs::path held = directory_.path() / "held at the kill";
        fs::create_directories(held);
        for (size_t folder = 0; folder < folders.size(); ++folder)
            fs::copy(folders[folder], held / std::to_string(folder), fs::copy_options::recursive);
        enter("First");
        for (size_t folder = 0; folder < folders.size(); ++folder) {
            fs::remove_all(folders[folder]);
            fs::rename(held / std::to_string(folder), folders[folder]);
        }
        GameData::finalize();
        GameData::initialize();
    };
    const Ref<MyAchievements> store = make<MyAchievements>();
    // While the cup lands, and once it has landed and its rewards are counted, while the list
    // rests before it announces the car that the cup reached.
    for (const float stopped : {0.3f, 0.9f}) {
        winNewGold(2);
        data().totalScore = 0;
        data().save();
        writeFile("arcade.bin", std::string("\1\0\0\0", 4));  // as its play left it
        store->progress(4) = 1;                               // one first gold of five
        store->progress(17) = 0;
        store->Save();
        enter("First");
        int race = 0;
        enter("SceneMenu", &race);
        stepSeconds(stopped);
        ASSERT_EQ(state(), MenuState::Tracks);
        ASSERT_FALSE(data().carUnlockShown[4]);
        stopAndStart();
        if (stopped > 0.75f) {
            EXPECT_FALSE(data().raceInfos[1].firstGold);
            EXPECT_FALSE(data().raceInfos[1].rewardPending);
            EXPECT_EQ(savedProgress(4), 2u);
        }

        // The game starts again: the race list gives what was not given, and announces the car.
        enter("First");
        open();
        press<buttonPlay>();
        press<ButtonArcade>(4);
        ASSERT_EQ(state(), MenuState::UnlockShown) << stopped;
        tapAnywhere();
        stepSeconds(1.5f);
        ASSERT_EQ(state(), MenuState::Tracks) << stopped;
        // Once given, it is given for good, and once.
        stopAndStart();
        EXPECT_FALSE(data().raceInfos[1].firstGold) << stopped;
        EXPECT_TRUE(data().carUnlockShown[4]) << stopped;
        EXPECT_EQ(savedProgress(4), 2u) << stopped;
        EXPECT_EQ(savedProgress(17), 1u) << stopped;
        EXPECT_EQ(data().totalScore + data().pendingScore, 50'000) << stopped;
    }
    MyAchievements::finalize();
}

TEST_F(Menu, TheTotalIsCountedUpInShrinkingSteps) {
    data().pendingScore = 12'345;
    data().save();
    int race = 0;
    enter("SceneMenu", &race);
    ASSERT_EQ(state(), MenuState::Tracks);
    // 1111 points in each of the first eleven steps, then 111, 11, 1 and 1: one step every second
    // frame, and only the last one reports the total.
    std::vector<int> totals;
    for (int frame = 0; frame < 40; ++frame) {
        const int total = data().totalScore;
        if (total > 0 && (totals.empty() || total != totals.back())) totals.push_back(total);
        step();
        if (data().pendingScore > 0) {
            EXPECT_TRUE(host_.callsTo("SocialSystem_LeaderboardReportScore").empty()) << frame;
        }
    }
    std::vector<int> expected;
    for (int step = 1; step <= 11; ++step) expected.push_back(step * 1111);
    for (const int last : {12'332, 12'343, 12'344, 12'345}) expected.push_back(last);
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(data().pendingScore, 0);
    EXPECT_EQ(host_.callsTo("SocialSystem_LeaderboardReportScore").size(), 1u);
    EXPECT_NE(labelShowing("012.345"), nullptr);
    for (const auto& [score, text] :
         {std::pair{12'345, "012.345"}, {1'234'567, "1.234.567"}, {0, "000.000"}})
        EXPECT_EQ(scoreText(score), text);
}

TEST_F(Menu, TheTotalIsCountedOnlyWhileTheRaceListShows) {
    data().pendingScore = 100'000;
    data().save();
    open();
    toCars();
    const int counted = data().totalScore;
    EXPECT_GT(counted, 0);
    EXPECT_EQ(counted + data().pendingScore, 100'000);
    stepSeconds(2);
    EXPECT_EQ(data().totalScore, counted);
    press<buttonCarsBack>();
    EXPECT_GT(data().totalScore, counted);
}

TEST_F(Menu, AnotherRaceForgetsTheFirstPlaceOfTheRaceBefore) {
    open();
    press<buttonPlay>();
    press<ButtonAttack>();
    ASSERT_EQ(state(), MenuState::Tracks);
    frw::callback::manager* firstPlace =
        frw::callback::manager::SocialLeaderboardRequestFirstRankDone();
    firstPlace->floats[0] = 61'500;
    firstPlace->strings = {"Ada Quick"};
    firstPlace->run();
    const std::string time = GameGui::convertFloatToTimeFormat(61.5f);
    ASSERT_NE(labelShowing("Ada\nQuick\n"), nullptr);
    ASSERT_NE(labelShowing(time), nullptr);
    press<buttonTrackNext>();
    EXPECT_EQ(labelShowing("Ada\nQuick\n"), nullptr);
    EXPECT_EQ(labelShowing(time), nullptr);
    EXPECT_FLOAT_EQ(data().attackTarget, 60);
}

TEST_F(Menu, OptionsChangeTheSchemeAndAreSavedOnTheWayBack) {
    open();
    press<buttonOptions>();
    ASSERT_EQ(state(), MenuState::Options);
    EXPECT_NE(pressable<buttonOptionsEdit>(), nullptr);
    press<buttonOptionsNext>();
    EXPECT_EQ(data().controlScheme, ControlScheme::Joystick);
    EXPECT_EQ(pressable<buttonOptionsEdit>(), nullptr);
    for (int times = 0; times < 3; ++times) press<buttonOptionsPrev>(0.2f);
    EXPECT_EQ(data().controlScheme, ControlScheme::Tilt);
    press<buttonOptionsNext>();
    EXPECT_EQ(data().controlScheme, ControlScheme::Buttons);
    EXPECT_NE(pressable<buttonOptionsEdit>(), nullptr);
    press<buttonOptionsBack>();
    EXPECT_EQ(state(), MenuState::Main);
    GameData::finalize();
    GameData::initialize();
    EXPECT_EQ(data().controlScheme, ControlScheme::Buttons);
}

TEST_F(Menu, TheEditButtonLeadsToTheEditor) {
    open();
    press<buttonOptions>();
    press<buttonOptionsEdit>(0);
    EXPECT_TRUE(stepUntilScene("SceneFakeToButtonsEdit"));
}

TEST_F(Menu, CreditsRollUntilATap) {
    open();
    press<buttonCredits>();
    EXPECT_EQ(state(), MenuState::Credits);
    tapAnywhere();
    EXPECT_EQ(state(), MenuState::CreditsClosing);
    stepSeconds(1.5f);
    // Back in the state before, which on the first showing of the main menu is the idle one.
    EXPECT_EQ(state(), MenuState::Idle);
    EXPECT_NE(pressable<buttonPlay>(), nullptr);
}

TEST_F(Menu, TheCreditsAndTheCarListSpeakThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* makers;
        std::array<const char*, 3> rows;
    };
    for (const auto& [language, makers, rows] :
         {Case{"de", "und alle, die an Vexoria mitwirken", {"Tempo", "Beschleunigung", "Haftung"}},
          Case{"zh", "及所有 Vexoria 贡献者", {"速度", "加速", "抓地力"}},
          Case{"ru", "и все участники Vexoria", {"Скорость", "Разгон", "Сцепление"}}}) {
        // Already asked, so that no rating prompt stands in the way of the menu's keys.
        writeFile("reviewdone", std::string("\4\0\0\0", 4));
        restartOn({640, 960}, language);
        open();
        press<buttonCredits>();
        EXPECT_NE(labelShowing(makers), nullptr) << language;
        EXPECT_EQ(labelShowing("and the Vexoria contributors"), nullptr) << language;
        tapAnywhere();
        stepSeconds(1.5f);

        toCars();
        for (const char* row : rows) EXPECT_NE(labelShowing(row), nullptr) << row;
        for (const char* english : {"Speed", "Accelerate", "Grip"})
            EXPECT_EQ(labelShowing(english), nullptr) << language << ": " << english;
    }
}

TEST_F(Menu, TheBackKeyFollowsTheState) {
    open();
    engine().backKey();
    stepSeconds(1.5f);
    EXPECT_EQ(state(), MenuState::ExitQuestion);
    engine().backKey();  // does nothing in the question
    stepSeconds(0.5f);
    EXPECT_EQ(state(), MenuState::ExitQuestion);
    press<buttonExitNo>();
    EXPECT_EQ(state(), MenuState::Main);
    toCars();
    engine().backKey();
    stepSeconds(1.5f);
    EXPECT_EQ(state(), MenuState::Tracks);
}

TEST_F(Menu, AChoiceReleasedAsTheBackKeyAsksToLeaveIsNotTaken) {
    open();
    ASSERT_NE(pressable<buttonCredits>(), nullptr);
    // The back key and the release of the credits' button reach the menu in the same frame.
    const Rect rect = pressable<buttonCredits>()->rect();
    const Point middle = rect.origin + Point{rect.size.width / 2, rect.size.height / 2};
    touchDown(middle);
    step();
    engine().backKey();
    touchUp(middle);
    stepSeconds(1.5f);
    ASSERT_EQ(state(), MenuState::ExitQuestion);
    press<buttonExitNo>();
    EXPECT_EQ(state(), MenuState::Main);
    EXPECT_NE(pressable<buttonCredits>(), nullptr);
    EXPECT_NE(pressable<buttonPlay>(), nullptr);
}

TEST_F(Menu, TheRankIconComparesWithTheRankBefore) {
    open();
    const auto rank = [this](int value) {
        frw::callback::manager::SocialLeaderboardRequestRank()->ints[0] = value;
        frw::callback::manager::SocialLeaderboardRequestRank()->run();
        const frw::res::sprite* icon = inScene<buttonLeaderboard>()->icon();
        return icon ? icon->getDisplayFrame()->getName() : std::string();
    };
    const auto stored = [this] {
        int value = 0;
        std::memcpy(&value, writtenFile("rank.bin").data(), 4);
        return value;
    };
    writeFile("rank.bin", std::string("\3\0\0\0", 4));
    EXPECT_EQ(rank(1), "Key_Position_Up");
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(rank(0), "Key_Position_Up");  // ignored
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(rank(1), "Key_Position_Stable");
    EXPECT_EQ(rank(10000), "Key_Position_Down");
    EXPECT_EQ(stored(), 10000);
    std::remove((std::string(frw::file::manager::getWriteablePath()) + "/rank.bin").c_str());
    // Without a rank before, 9999 stands for it.
    EXPECT_EQ(rank(9999), "Key_Position_Stable");
}

}  // namespace
