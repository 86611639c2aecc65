/*
 * Shows menu buttons one at a time on a layer of their own and checks what a touch leads to: a
 * message, a sound, a change in the game's data or a call to the host. The menu's panels are not
 * opened; a listener registered under the menu's name collects the messages instead. A message is
 * looked for only after a step, since that is when it is delivered.
 */
#include <cstdio>
#include <functional>

#include "frw/core/settings.h"
#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/manager.h"
#include "game/screens/menu/menu_buttons.h"
#include "game/screens/screens_test.h"

namespace {

/// Hears what is sent to the menu.
class MenuEar : public frw::message::listener {
public:
    MenuEar() : registration_("MENU", *this) {}
    void onMessage(unsigned id, frw::message::parameters* /*params*/) override {
        heard.push_back(MenuMessage{id});
    }

    std::vector<MenuMessage> heard;

private:
    // Declared after the list, so it is built last and destroyed first: no message can arrive
    // while the list does not exist.
    frw::message::Registration registration_;
};

class MenuButtons : public test::ScreensTest {
protected:
    MenuButtons() {
        layer_ = make<frw::res::manager>("buttons");
        running().push(layer_.get());
    }

    // Each button is put at the same place, so clear shown_ before showing another that is to be
    // tapped. The reference returned is good only while shown_ holds the button.
    template <class Button, class... Arguments>
    Button& show(Arguments... arguments) {
        const Ref<Button> made = make<Button>(arguments...);
        made->position({160, 240});
        made->push(layer_.get());
        shown_.emplace_back(made);
        return *made;
    }

    MenuEar ear_;
    Owned<frw::res::manager> layer_;
    std::vector<Owned<frw::res::button>> shown_;
};

}  // namespace

TEST_F(MenuButtons, EachSendsItsMessageWhenATapIsCompleted) {
    // Holds functions, not buttons, so that each button is built only when its turn comes. The
    // return type is spelled out because a lambda would otherwise return a copy, not a reference.
    const std::vector<std::pair<std::function<frw::res::button&()>, MenuMessage>> cases{
        {[&]() -> frw::res::button& { return show<buttonPlay>(); }, MenuMessage::Play},
        {[&]() -> frw::res::button& { return show<buttonLeaderboard>(); },
         MenuMessage::Leaderboard},
        {[&]() -> frw::res::button& { return show<buttonOptions>(); }, MenuMessage::Options},
        {[&]() -> frw::res::button& { return show<buttonBack>(); }, MenuMessage::Exit},
        {[&]() -> frw::res::button& { return show<buttonOptionsBack>(); },
         MenuMessage::OptionsBack},
        {[&]() -> frw::res::button& { return show<buttonOptionsEdit>(); },
         MenuMessage::EditControls},
        {[&]() -> frw::res::button& { return show<buttonTrackPlay>(); }, MenuMessage::TrackPlay},
        {[&]() -> frw::res::button& { return show<buttonTrackPrev>(); }, MenuMessage::TrackPrev},
        {[&]() -> frw::res::button& { return show<buttonCarsPlay>(); }, MenuMessage::CarPlay},
        {[&]() -> frw::res::button& { return show<buttonCarsNext>(); }, MenuMessage::CarNext},
        {[&]() -> frw::res::button& { return show<buttonBackGames>(); },
         MenuMessage::BackFromModes},
        {[&]() -> frw::res::button& { return show<ButtonArcade>(); }, MenuMessage::ModeChosen},
        {[&]() -> frw::res::button& { return show<ButtonAttack>(); }, MenuMessage::ModeChosen},
    };
    for (const auto& [build, message] : cases) {
        frw::res::button& button = build();
        tapOn(button);
        step();
        // Asks for exactly this one message, so a button that sends twice fails as well.
        EXPECT_THAT(ear_.heard, testing::ElementsAre(message)) << button.name();
        ear_.heard.clear();
        shown_.clear();
    }
}

TEST_F(MenuButtons, APressThatSlidesOffSendsNothingButHasClicked) {
    frw::res::button& button = show<buttonTrackNext>();
    const Rect rect = button.rect();
    touchDown(rect.origin + Point{rect.size.width / 2, rect.size.height / 2});
    step();
    // The sound is checked while the finger is still down: the click belongs to the press, the
    // message to the release.
    EXPECT_TRUE(isPlaying(Sound::Tap)) << log_;
    touchMove({10, 10});
    touchUp({10, 10});
    step(2);
    EXPECT_TRUE(ear_.heard.empty());
}

TEST_F(MenuButtons, TheExitAnswersAreSentAsSoonAsAFingerIsDown) {
    frw::res::button& yes = show<buttonExitYes>();
    const Rect rect = yes.rect();
    touchDown(rect.origin + Point{rect.size.width / 2, rect.size.height / 2});
    // The finger is never lifted here, and the second step shows that holding it does not send the
    // answer again.
    step(2);
    EXPECT_THAT(ear_.heard, testing::ElementsAre(MenuMessage::ExitYes));
}

TEST_F(MenuButtons, TheSoundSwitchFlipsTheStoredSwitchBothWays) {
    ASSERT_TRUE(data().soundOn);
    buttonSound& sound = show<buttonSound>(layer_.get());
    tapOn(sound);
    EXPECT_FALSE(data().soundOn);
    // Stored: the next start of the game reads it.
    GameData::finalize();
    // The data is loaded anew while the button stays, so the second tap must flip the switch just
    // loaded, not one remembered from before.
    GameData::initialize();
    EXPECT_FALSE(data().soundOn);
    tapOn(sound);
    EXPECT_TRUE(data().soundOn);
}

TEST_F(MenuButtons, TheModeButtonsRestoreTheirCursorWithinTheirRaceList) {
    // Read into a byte, and held within the list once that is loaded.
    for (const auto& [stored, expected] : {std::pair{3, 3}, {-5, 0}, {100000, 255}}) {
        writeFile("arcade.bin", std::string(reinterpret_cast<const char*>(&stored), 4));
        tapOn(show<ButtonArcade>());
        EXPECT_EQ(data().mode, GameMode::Arcade);
        EXPECT_EQ(data().trackCursors & 0xff, static_cast<uint32_t>(expected)) << stored;
        shown_.clear();
    }
    // With no file to read, the cursor must start at 0.
    std::remove((frw::file::manager::getWriteablePath() + "/attack.bin").c_str());
    tapOn(show<ButtonAttack>());
    EXPECT_EQ(data().mode, GameMode::TimeAttack);
    // Each mode has its own byte of trackCursors: arcade the lowest, time attack the next. The
    // shift binds tighter than the mask, so this reads the second byte.
    EXPECT_EQ(data().trackCursors >> 8 & 0xff, 0u);
}

TEST_F(MenuButtons, TimeAttackIsRefusedWithoutTheInternet) {
    // The host answers that there is no connection; the button must then raise one alert and keep
    // its message back.
    host_.answers["System_CheckInternetConnection"] = 0;
    tapOn(show<ButtonAttack>());
    step();
    EXPECT_TRUE(ear_.heard.empty());
    EXPECT_EQ(host_.alerts().size(), 1u);
}

TEST_F(MenuButtons, LinkButtonsOpenTheirPageAndCountTowardsTheirAchievement) {
    static constexpr frw::game::AchievementInfo kTable[] = {
        {1, "fan"}, {1, "site"}, {1, "games"}, {-1, nullptr}};
    static constexpr int kTexts[] = {1, 2, 3};
    // Must exist before the taps. It is not handed to the buttons, which reach it through its
    // class.
    const Ref<frw::game::achievements> store =
        make<frw::game::achievements>("fonts/menu.fnt", nullptr, nullptr, kTable, kTexts, 3, 4.0f);
    buttonOptionsFacebook& page = show<buttonOptionsFacebook>();
    for (int press = 0; press < 3; ++press) {
        tapOn(page);
        step(10);  // apart, so that no two taps make a double tap
    }
    EXPECT_EQ(store->progress(0), 3u);
    shown_.clear();
    tapOn(show<buttonOptionsTwitter>());
    // The first row already holds 3, so a sum of 3 means that this button has added to none of the
    // rows.
    EXPECT_EQ(store->progress(0) + store->progress(1) + store->progress(2), 3u);
    const auto opened = host_.callsTo("OpenUrl");
    // Three taps on the first button and one on the second. The assertion stops the test before
    // the indexes below could run past the end.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(std::get<std::string>(opened[0].arguments[0]), frw::setting("url.socialPage"));
    EXPECT_EQ(std::get<std::string>(opened[3].arguments[0]), frw::setting("url.shortMessages"));
    // Ends the shared store, so that the tests that follow do not find it.
    frw::game::achievements::finalize();
}
