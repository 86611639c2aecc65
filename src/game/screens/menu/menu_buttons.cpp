/*
 * Implements the constructors and press handlers of the menu's keys. The constructors pick a
 * frame, a message and a label, and the handlers act in one of two hooks: onPress, as the finger
 * comes down, or onPressed, once the press is completed. Handlers change the shared game data
 * first and then send their message, so the scene that receives it already reads the new mode or
 * setting. Switches keep no state of their own but ask the game data through isOn.
 */
#include "game/screens/menu/menu_buttons.h"

#include "engine/device.h"
#include "frw/core/settings.h"
#include "frw/file/shortcuts.h"
#include "frw/game/achievements.h"
#include "frw/platform/platform.h"
#include "frw/res/manager.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/screens/menu/race_cursors.h"

namespace {

// Shared by the keys whose icon stands beside the text: it shifts the label 20 units along x and
// leaves its height alone.
constexpr Point kWideLabelOffset{20, 0};

}  // namespace

buttonPlay::buttonPlay() : MessageButton("PULSANTE GIOCA", "Key_Play", MenuMessage::Play) {
    addLabel("", 1.1f, {20, -2});
}

buttonLeaderboard::buttonLeaderboard()
    : MessageButton("PULSANTE CLASSIFICA", "Key_Position2.png", MenuMessage::Leaderboard) {
    // The rank is told by the icon alone: the label takes the texts, but is drawn at no size.
    addLabel("-", 0, kWideLabelOffset);
}

// Replaces the icon on each call, so the last trend told is the one shown.
void buttonLeaderboard::showTrend(std::string_view frame) {
    attachIcon(pixelSprite(frame));
    // Half the drawn width puts the icon's centre on the edge: a frame 20 wide at scale 4 gives
    // 40.
    iconPosition(size().width / 2 * scale(), 0);
    // Setting the position it already has runs the setter again, now that the icon's offset has
    // changed.
    position(position());
}

buttonAchievements::buttonAchievements()
    : MessageButton("PULSANTE MEDAGLIE", "Key_Cup", MenuMessage::Achievements) {
    addLabel("", 0.8f, kWideLabelOffset);
}

LinkButton::LinkButton(std::string_view name, std::string_view frame, std::string_view url,
                       int achievement)
    : PixelButton(name, frame, kStretched), url_(url), achievement_(achievement) {}

void LinkButton::onPressed() {
    // The address is looked up at the press, since url_ holds only the name of a setting.
    frw::platform::OpenUrl(frw::setting(url_));
    // Index 0 is a real achievement, so the test is for negative values and not for zero.
    if (achievement_ >= 0) raiseAchievement(achievement_);
}

void TouchDownButton::onPress() {
    send(message_);
    play(Sound::Tap);
}

void requestreviewButtonYES::onPress() {
    TouchDownButton::onPress();
    constexpr int kReviewed = 4;
    frw::file::writeInt("reviewdone", kReviewed);
}

buttonOptionsEdit::buttonOptionsEdit()
    : MessageButton("PULSANTE Edit controller", "Key_Edit", MenuMessage::EditControls, kStretched) {
    constexpr int kEditCaption = 34;
    addLabel(frw::text::get(kEditCaption), 0.6f, {}, size().width * 4);
}

SwitchButton::SwitchButton(std::string_view name, frw::res::manager* layer, std::string_view onSkin,
                           std::string_view offSkin)
    : PixelButton(name, "SkinSoundTV", kStretched) {
    // A null layer is accepted here: the options panel builds its scanline switch with one.
    const Look skin{.in = layer, .priority = kPriorityNormal + 1, .stretched = true};
    onSkin_ = pixelSprite(onSkin, skin);
    offSkin_ = pixelSprite(offSkin, skin);
}

// The skins are sprites of their own, so scale, position and alpha are copied from the key on each
// update; without that they would stay behind when the key moves or fades.
void SwitchButton::update(float dt) {
    // The skins are named for what a press would do: "off" shows while the switch is on.
    onSkin_->visible(!isOn());
    offSkin_->visible(isOn());
    for (frw::res::sprite* skin : {onSkin_.get(), offSkin_.get()}) {
        skin->scale(scale());
        skin->position(position());
        skin->alpha(alpha());
    }
    PixelButton::update(dt);
}

bool buttonSound::isOn() const {
    return gameData().soundOn;
}

void buttonSound::onPressed() {
    // Read once, before enableSound changes what isOn answers. From on, the volume goes to 0 and
    // the setting to false.
    const bool wasOn = isOn();
    frw::snd::manager::getInstance()->masterVolume(wasOn ? 0 : 1);
    gameData().enableSound(!wasOn);
}

bool buttonOptionsOldTV::isOn() const {
    return gameData().oldTV;
}

void buttonOptionsOldTV::onPressed() {
    GameData& data = gameData();
    data.oldTV = !data.oldTV;
    // Sent after the flip, so the message tells the new state.
    send(data.oldTV ? MenuMessage::ScanlinesOn : MenuMessage::ScanlinesOff);
}

buttonCarsPlay::buttonCarsPlay()
    : MessageButton("PULSANTE cars play", "Key_Confirm", MenuMessage::CarPlay) {
    const Ref<frw::res::sprite> mark = pixelSprite("TooStrong", {.priority = kPriorityNormal + 1});
    const Size face = size();
    const Size markSize = mark->size();
    attachIcon(mark);
    // Over the lower right corner.
    iconPosition(face.width * 4 * 0.5f - markSize.width / 3 * 4, -(face.height * 4 * 0.5f));
    showTooStrong(false);
}

void buttonCarsPlay::showTooStrong(bool shown) {
    if (icon()) icon()->visible(shown);
}

ButtonArcade::ButtonArcade() : PixelButton("PULSANTE MOREGAMES", "Key_Arcade") {
    addLabel("", 0.6f, kWideLabelOffset);
}

void ButtonArcade::onPressed() {
    restoreRaceCursor(GameMode::Arcade);
    send(MenuMessage::ModeChosen);
}

ButtonAttack::ButtonAttack() : PixelButton("PULSANTE MOREGAMES", "Key_Attack") {
    addLabel("", 0.6f, kWideLabelOffset);
}

void ButtonAttack::onPressed() {
    // Mode and place are set before the connection is tested; offline, only ModeChosen is held
    // back, and the mode menu stays up.
    restoreRaceCursor(GameMode::TimeAttack);
    if (frw::platform::System_CheckInternetConnection()) {
        send(MenuMessage::ModeChosen);
        return;
    }
    constexpr int kOfflineMessage = 9100;
    constexpr int kOfflineTitle = 9101;
    engine::messageBox(frw::text::get(kOfflineMessage), frw::text::get(kOfflineTitle));
}

ButtonFree::ButtonFree() : PixelButton("PULSANTE MOREGAMES", "Key_Free") {
    addLabel("RACE FREE", 0.6f, kWideLabelOffset);
}

void ButtonFree::onPressed() {
    gameData().mode = GameMode::FreeRace;
}

void raiseAchievement(int index) {
    // Without a store the call does nothing. The raised count is written when SceneMenu::finalize
    // saves the store.
    if (auto* store = frw::game::achievements::getInstance()) ++store->progress(index);
}
