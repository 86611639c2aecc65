/*
 * Builds the row of buttons under a result and the post about the race. The first set of buttons
 * sends its messages and plays the tap from onPressed here, while the other set hands its messages
 * to MessageButton; one template lays out both.
 */
#include "game/screens/race/result_buttons.h"

#include "frw/core/settings.h"
#include "frw/platform/platform.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"

namespace {

constexpr float kRow = 445;
constexpr unsigned kPostText = 7001;
constexpr size_t kLongestPost = 255;

/// Cut at a whole character, so that the network is never handed half of one.
std::string shortened(std::string text) {
    if (text.size() <= kLongestPost) return text;
    // The text is longer than 255 bytes here, so text[255] exists. If a two-byte character fills
    // bytes 254 and 255, byte 255 is a continuation, end steps back to 254 and the whole character
    // is dropped.
    size_t end = kLongestPost;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

buttonResultRestart::buttonResultRestart()
    : PixelButton("PULSANTE play again", "PlayAgain", {}, std::nullopt) {}

void buttonResultRestart::onPressed() {
    send(EndGridMessage::Restart);
    play(Sound::Tap);
}

buttonResultMenu::buttonResultMenu()
    : PixelButton("PULSANTE menu", "Key_Right", {}, std::nullopt) {}

void buttonResultMenu::onPressed() {
    send(EndGridMessage::Menu);
    play(Sound::Tap);
}

buttonResultFacebook::buttonResultFacebook()
    : PixelButton("PULSANTE facebook", "Key_FBpost", {}, std::nullopt) {}

void buttonResultFacebook::onPressed() {
    send(EndGridMessage::Share);
    play(Sound::Tap);
}

template <class Restart, class Menu, class Share>
ResultButtons<Restart, Menu, Share>::ResultButtons(float scale)
    : restart(make<Restart>()), menu(make<Menu>()), share(make<Share>()) {
    for (auto [button, x] :
         {std::pair<PixelButton*, float>{restart.get(), 80}, {share.get(), 160}, {menu.get(), 240}})
        dress(*button,
              {.at = {x, kRow}, .scale = scale, .priority = kPriorityHigh, .stretched = true});
    menu->pathColor({kUntinted, {0.8f, 0.8f, 0.8f, 1}, kUntinted}, 1, kLoop);
}

template <class Restart, class Menu, class Share>
void ResultButtons<Restart, Menu, Share>::disable() const {
    menu->disable();
    restart->disable();
}

// The template's bodies are visible only in this file, so a new set of buttons needs its own
// instantiation here.
template struct ResultButtons<buttonResultRestart, buttonResultMenu, buttonResultFacebook>;
template struct ResultButtons<buttonEndPrecisionRestart, buttonEndPrecisionMenu,
                              buttonEndPrecisionFacebook>;

std::string postRaceToSocialNetwork() {
    const GameData& data = gameData();
    // One is added to the index, so race 0 is written as 1.
    std::string post =
        shortened(frw::text::format(frw::text::get(kPostText), frw::platform::OS_GetDeviceName(),
                                    data.raceIndex() + 1, data.totalScore));
    frw::platform::OpenUrl(frw::setting("url.socialPage"));
    frw::platform::SocialSystem_FacebookPost();
    return post;
}
