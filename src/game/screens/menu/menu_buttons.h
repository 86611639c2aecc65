#pragma once

#include <string>
#include <string_view>

#include "frw/res/owned.h"
#include "game/race/widgets/message_button.h"
#include "game/screens/menu/menu_message.h"

// The buttons of the main menu's panels. Each sends one message to the menu scene when a press
// is completed, unless it says otherwise.

/// Its place keeps its distance from the edges of any screen.
inline constexpr Look kStretched{.stretched = true};
/// A panel's back key is drawn over the panel's other keys.
inline constexpr int kBackKeyPriority = static_cast<int>(kPriorityNormal) + 10;

class buttonPlay : public MessageButton {
public:
    buttonPlay();
};

/// Shows whether the player's global rank went up, down or stayed, by an icon on its right edge.
class buttonLeaderboard : public MessageButton {
public:
    buttonLeaderboard();
    void salita() { showTrend("Key_Position_Up"); }
    void discesa() { showTrend("Key_Position_Down"); }
    void stabile() { showTrend("Key_Position_Stable"); }

private:
    void showTrend(std::string_view frame);
};

class buttonAchievements : public MessageButton {
public:
    buttonAchievements();
};

class buttonOptions : public MessageButton {
public:
    buttonOptions()
        : MessageButton("PULSANTE SETTINGS", "Key_Options", MenuMessage::Options, kStretched) {}
};

class buttonFacebook : public MessageButton {
public:
    buttonFacebook()
        : MessageButton("PULSANTE FACEBOOK", "Key_FBpost", MenuMessage::SocialPage, kStretched) {}
};

class buttonCredits : public MessageButton {
public:
    buttonCredits()
        : MessageButton("PULSANTE CREDITS", "Key_Credits", MenuMessage::Credits, kStretched) {}
};

class buttonBack : public MessageButton {
public:
    buttonBack() : MessageButton("PULSANTE Exit", "Back", MenuMessage::Exit, kStretched) {}
};

/// Opens a web page of the maker's, and counts towards an achievement.
class LinkButton : public PixelButton {
public:
    /// `url` names a setting; a negative achievement means none.
    LinkButton(std::string_view name, std::string_view frame, std::string_view url,
               int achievement);

protected:
    void onPressed() override;

private:
    std::string url_;
    int achievement_;
};

class buttonMoreGames : public LinkButton {
public:
    buttonMoreGames() : LinkButton("PULSANTE MOREGAMES", "Key_MoreGames", "url.website", 2) {}
};

class buttonOptionsFacebook : public LinkButton {
public:
    buttonOptionsFacebook()
        : LinkButton("PULSANTE Options Facebook", "Key_FBpage", "url.socialPage", 0) {}
};

class buttonOptionsTwitter : public LinkButton {
public:
    buttonOptionsTwitter()
        : LinkButton("PULSANTE twitter", "Key_Twitter", "url.shortMessages", -1) {}
};

class buttonOptionsWyndmoor : public LinkButton {
public:
    buttonOptionsWyndmoor() : LinkButton("PULSANTE twitter", "Key_Wyndmoor", "url.website", 1) {}
};

/// Sends its message the moment a finger comes down on it, so that sliding off cancels nothing.
class TouchDownButton : public PixelButton {
public:
    TouchDownButton(std::string_view frame, MenuMessage message, const Look& look = {})
        : PixelButton(frame, frame, look, std::nullopt), message_(message) {}

protected:
    void onPress() override;

private:
    MenuMessage message_;
};

class buttonExitYes : public TouchDownButton {
public:
    buttonExitYes() : TouchDownButton("Confirm", MenuMessage::ExitYes) {}
};

class buttonExitNo : public TouchDownButton {
public:
    buttonExitNo() : TouchDownButton("Exit_and_No", MenuMessage::ExitNo) {}
};

/// The answers to the rating prompt.
class requestreviewButtonYES : public TouchDownButton {
public:
    requestreviewButtonYES() : TouchDownButton("Confirm", MenuMessage::ReviewYes) {}

protected:
    /// Also makes sure that the player is never asked again.
    void onPress() override;
};

class requestreviewButtonNO : public TouchDownButton {
public:
    requestreviewButtonNO() : TouchDownButton("Exit_and_No", MenuMessage::ReviewNo) {}
};

class buttonOptionsEdit : public MessageButton {
public:
    buttonOptionsEdit();
};

class buttonOptionsNext : public MessageButton {
public:
    buttonOptionsNext()
        : MessageButton("PULSANTE per selezionare il successivo controllo", "Key_Right",
                        MenuMessage::SchemeNext, kStretched) {}
};

class buttonOptionsPrev : public MessageButton {
public:
    buttonOptionsPrev()
        : MessageButton("PULSANTE per selezionare il successivo controllo", "Key_Left",
                        MenuMessage::SchemePrev, kStretched) {}
};

class buttonOptionsBack : public MessageButton {
public:
    buttonOptionsBack()
        : MessageButton("PULSANTE Options Exit", "Back", MenuMessage::OptionsBack, kStretched,
                        Sound::Back) {}
};

/// A switch whose face wears one of two skins, the one named for what a press would do.
class SwitchButton : public PixelButton {
public:
    SwitchButton(std::string_view name, frw::res::manager* layer, std::string_view onSkin,
                 std::string_view offSkin);
    void update(float dt) override;

protected:
    virtual bool isOn() const = 0;

private:
    Owned<frw::res::sprite> onSkin_;
    Owned<frw::res::sprite> offSkin_;
};

/// The master switch of the sound, which is stored.
class buttonSound : public SwitchButton {
public:
    explicit buttonSound(frw::res::manager* layer)
        : SwitchButton("PULSANTE scanlines", layer, "Sound_On", "Sound_Off") {}

protected:
    bool isOn() const override;
    void onPressed() override;
};

/// The scanline overlay, which lasts until the game ends.
class buttonOptionsOldTV : public SwitchButton {
public:
    explicit buttonOptionsOldTV(frw::res::manager* layer)
        : SwitchButton("PULSANTE scanlines", layer, "OldTV_On", "OldTV_Off") {}

protected:
    bool isOn() const override;
    void onPressed() override;
};

class buttonTrackPlay : public MessageButton {
public:
    buttonTrackPlay()
        : MessageButton("PULSANTE track play", "Key_Confirm", MenuMessage::TrackPlay) {}
};

class buttonTrackNext : public MessageButton {
public:
    buttonTrackNext() : MessageButton("PULSANTE track next", "Key_Right", MenuMessage::TrackNext) {}
};

class buttonTrackPrev : public MessageButton {
public:
    buttonTrackPrev() : MessageButton("PULSANTE track prev", "Key_Left", MenuMessage::TrackPrev) {}
};

class buttonTrackBack : public MessageButton {
public:
    buttonTrackBack()
        : MessageButton("PULSANTE track Back", "Back", MenuMessage::TracksBack, kStretched,
                        Sound::Back) {}
};

/// Carries a hidden mark for cars that may not run the chosen race.
class buttonCarsPlay : public MessageButton {
public:
    buttonCarsPlay();
    void showTooStrong(bool shown);
};

class buttonCarsNext : public MessageButton {
public:
    buttonCarsNext() : MessageButton("PULSANTE cars next", "Key_Right", MenuMessage::CarNext) {}
};

class buttonCarsPrev : public MessageButton {
public:
    buttonCarsPrev() : MessageButton("PULSANTE cars prev", "Key_Left", MenuMessage::CarPrev) {}
};

class buttonCarsBack : public MessageButton {
public:
    buttonCarsBack()
        : MessageButton("PULSANTE cars Back", "Back", MenuMessage::CarsBack, kStretched,
                        Sound::Back) {}
};

/// Arcade: restores the mode's place in its race list from "arcade.bin".
class ButtonArcade : public PixelButton {
public:
    ButtonArcade();

protected:
    void onPressed() override;
};

/// Time attack, which needs the internet: restores its place from "attack.bin".
class ButtonAttack : public PixelButton {
public:
    ButtonAttack();

protected:
    void onPressed() override;
};

class ButtonFree : public PixelButton {
public:
    ButtonFree();

protected:
    void onPressed() override;
};

class buttonBackGames : public MessageButton {
public:
    buttonBackGames()
        : MessageButton("PULSANTE Back Games", "Back", MenuMessage::BackFromModes, kStretched) {}
};

/// Raises an achievement's progress by one, in the store that the game keeps.
void raiseAchievement(int index);
