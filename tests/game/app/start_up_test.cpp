/*
 * Launches the whole game against the test host and checks what a start builds: the singletons
 * behind the getInstance calls, the logo scene, the sounds and the tables read from the
 * configuration files. Each test begins with launch(), and some then call step() before they look
 * at the scene name, the log or the sound manager. The singletons are shared state that outlives a
 * single call, so two tests start the game twice: one with relaunch() over unreadable files, one
 * after restartEngine(), where the instances have to be null before the next launch.
 */
#include <gmock/gmock.h>

#include "engine/director.h"
#include "engine/io/files.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/game/leaderboardsafe.h"
#include "frw/game/popupmanager.h"
#include "frw/res/manager.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/app/my_director.h"
#include "game/app/sound_table.h"
#include "game/data/game_data.h"
#include "game/data/sounds.h"
#include "game_fixture.h"

namespace test {
namespace {

using testing::Contains;
using testing::Field;

class StartUp : public GameTest {};

TEST_F(StartUp, MakesEveryServiceAndRunsTheLogo) {
    launch();

    ASSERT_NE(MyDirector::_instance, nullptr);
    EXPECT_EQ(frw::core::director::getInstance(), MyDirector::_instance);
    EXPECT_EQ(scene(), "SceneLogo");
    EXPECT_DOUBLE_EQ(engine::director().getAnimationInterval(), 1.0 / 30);
    // The sounds were read before the resource directory was set, and found in their own folder.
    for (const frw::snd::soundset& set : soundSetOgg)
        EXPECT_NE(set.kitSound(), nullptr) << set.path();
    EXPECT_EQ(frw::file::manager::getResourceDirectory(), "iphone/");
    EXPECT_NE(frw::res::manager::getSpriteFrame("Car01"), nullptr) << "the game's sheet";
    EXPECT_NE(frw::text::manager::getInstance()->get(8), "") << "the texts";
    ASSERT_NE(GameData::getInstance(), nullptr);
    EXPECT_NE(frw::game::popupmanager::getInstance(), nullptr);
    EXPECT_NE(frw::game::leaderboardsafe::getInstance(), nullptr);
    // The sign-in request went out once, at start-up.
    EXPECT_EQ(host_.callsTo("SocialSystem_Connect").size(), 1u);
    EXPECT_EQ(frw::dsp::screen::getInstance()->getRatioPosition(), (Point{2, 2}));
}

TEST_F(StartUp, AConfigurationNestedTooDeepGivesWayToTheShippedOne) {
    launch();
    const GameData& shipped = *GameData::getInstance();
    // The sizes are copied out here, and the instance is fetched anew after relaunch(), so the
    // comparison does not lean on the first GameData object.
    const size_t cars = shipped.cars.size(), tracks = shipped.tracks.size(),
                 effects = shipped.effects.size();
    // A product above zero means that none of the three tables is empty. With an empty one, the
    // equality checks further down could pass although nothing was read.
    ASSERT_GT(cars * tracks * effects, 0u);

    // Each downloaded, stored and read at every start: the reader would call itself to death.
    std::string deep;
    // The elements are opened and never closed, so the text is 120,000 characters long and nests
    // 40,000 levels deep.
    for (int i = 0; i < 40'000; ++i) deep += "<c>";
    for (const char* name : {"vx_config.xml", "vx_tracks.xml", "vx_effects.xml"})
        ASSERT_TRUE(engine::replaceFile(frw::file::manager::getWriteablePath() + "/" + name, deep));
    relaunch();
    const GameData& data = *GameData::getInstance();
    EXPECT_EQ(data.cars.size(), cars);
    EXPECT_EQ(data.tracks.size(), tracks);
    EXPECT_EQ(data.effects.size(), effects);
    EXPECT_THAT(log_, testing::HasSubstr("vx_config.xml is damaged"));
    step(30);
    EXPECT_EQ(scene(), "SceneLogo");
}

TEST_F(StartUp, TheLogosJingleIsMusicThatTheMenusMusicReplaces) {
    launch();
    frw::snd::manager& sounds = *frw::snd::manager::getInstance();
    step(20);
    // The steps add up: the jingle is silent after 20 and has to play after 35, so it may begin
    // anywhere between the two.
    EXPECT_FALSE(sounds.isPlay(soundId(Sound::Logo))) << "not during the start delay";
    step(15);
    EXPECT_TRUE(sounds.isPlay(soundId(Sound::Logo)));
    sounds.play(soundId(Sound::MainMenuMusic));
    EXPECT_FALSE(sounds.isPlay(soundId(Sound::Logo)));
    EXPECT_TRUE(sounds.isPlay(soundId(Sound::MainMenuMusic)));
}

TEST_F(StartUp, TwoCarsRunTheirEnginesAtOnce) {
    launch();
    frw::snd::manager& sounds = *frw::snd::manager::getInstance();
    // Each car's engine has a sound id of its own, counted up from Sound::Engine. Starting slot 5
    // must not stop slot 0, unlike the music above, where one piece replaces the other.
    for (int slot : {0, 5}) sounds.play(unsigned(soundId(Sound::Engine) + slot));
    EXPECT_TRUE(sounds.isPlay(soundId(Sound::Engine)));
    EXPECT_TRUE(sounds.isPlay(soundId(Sound::Engine) + 5));
}

TEST_F(StartUp, LetsGoOfTheServicesWithTheEngine) {
    launch();
    step(3);
    restartEngine({640, 960});

    EXPECT_EQ(MyDirector::_instance, nullptr);
    EXPECT_EQ(frw::core::director::getInstance(), nullptr);
    EXPECT_EQ(GameData::getInstance(), nullptr);
    EXPECT_EQ(frw::game::popupmanager::getInstance(), nullptr);
    EXPECT_EQ(frw::dsp::screen::getInstance(), nullptr);
    // And a second run starts as the first did.
    launch();
    EXPECT_EQ(scene(), "SceneLogo");
}

TEST_F(StartUp, GoesToTheBackgroundAndComesBack) {
    launch();
    step();
    int pauses = 0, resumes = 0;
    struct Counter : frw::callback::listener {
        int& count;
        explicit Counter(int& c) : count(c) {}
        void onCallback(frw::callback::manager*) override { ++count; }
    } onPause(pauses), onResume(resumes);
    // The subscriptions are declared after the two counters and so are destroyed before them;
    // neither can outlive the listener it refers to.
    frw::callback::Subscription a(onPause, {frw::callback::manager::PauseOn()});
    frw::callback::Subscription b(onResume, {frw::callback::manager::PauseOff()});

    engine().enterBackground();
    EXPECT_TRUE(engine::director().isPaused());
    engine().enterForeground();
    EXPECT_FALSE(engine::director().isPaused());
    // Exact counts, so a callback that runs twice for one change fails as much as one that does
    // not run.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

}  // namespace
}  // namespace test
