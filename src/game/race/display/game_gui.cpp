/*
 * Builds the strip of labels and sprites shown during a race and chooses its variant by race type.
 * The constructor places everything once; after that, callers push in values and the setters
 * rewrite labels or switch sprites on and off. A static pointer names the display built last,
 * whoever owns it, while a separate kept reference owns only the one that initialize made.
 */
#include "game/race/display/game_gui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "frw/core/immortal.h"
#include "game/data/game_data.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/modes/race.h"

namespace {

/// Times come from files and from the network, and must fit an int.
constexpr float kLongestTime = 1e9f;
constexpr float kBarHeight = 80;

Ref<GameGui>& keptDisplay() {
    static frw::Immortal<Ref<GameGui>> display;
    return display.value;
}

/// The height at which a large label or the banner hangs from the top of the screen.
float topRow(Size element) {
    return 2 * element.height - 4;
}

}  // namespace

ButtonPausa::ButtonPausa()
    : MessageButton("PULSANTE PAUSA", "Pause", GameMessage::Pause, {.at = {160, 12}}) {
    scaleRect(2);
}

GameGui::GameGui() : menuPopup("GameGUI") {
    instance_ = this;
    bar_ = colourQuad("Background game gui", {2 * screenPixels().width, kBarHeight},
                      {.in = this, .at = {160, 0}, .priority = kPriorityLow, .alpha = kBarAlpha});
    pauseButton_ = make<ButtonPausa>();
    push(pauseButton_.get());
    // Labels come first, since createSprites places the banner beside the lap label and the flag
    // below the clock.
    createLabels();
    createSprites();
}

GameGui::~GameGui() {
    // A newer display may already have taken over instance_, and must not be cleared by the end of
    // an older one.
    if (instance_ == this) instance_ = nullptr;
}

void GameGui::createLabels() {
    clockLabel_ = pixelLabel("0:00:00", {.in = this, .scale = kSmallText, .align = Align::Left});
    // Drawn at scale 2, the text is twice its measured width, so starting one such width left of
    // 160 centres it: a width of 30 runs from 130 to 190.
    clockLabel_->position(160 - clockLabel_->size().width, isWideScreen() ? 30 : 31);

    lapLabel_ = pixelLabel(fmt::format("1/{}", Race::currentProperties().laps),
                           {.in = this, .scale = kLargeText, .align = Align::Right});
    const float row = topRow(lapLabel_->size());
    lapLabel_->position(320 - kMargin, row);
    placeLabel_ = pixelLabel("1st", {.in = this,
                                     .at = {kMargin, row},
                                     .scale = kLargeText,
                                     .visible = false,
                                     .align = Align::Left});
}

void GameGui::createSprites() {
    for (int number = 1; auto& badge : badges_) {
        badge = pixelSprite(fmt::format("Pos{}", number++), {.in = this, .visible = false});
        const Size size = frameSize(*badge);
        badge->position(2 * size.width + kMargin, 2 * size.height + 4);
    }

    lastLapBanner_ = pixelSprite("LastLap", {.in = this, .scale = kLargeText, .visible = false});
    lastLapBanner_->position(lapLabel_->position() + Point{2 * lapLabel_->size().width, 0});

    flag_ = pixelSprite("FlagYellow", {.in = this, .visible = false});
    const float belowClock = clockLabel_->position().y + 4 * clockLabel_->size().height;
    flag_->position(2 * frameSize(*flag_).width + kMargin, belowClock + (isWideScreen() ? 40 : 30));
    flag_->pathAlpha({0, 1, 0}, 1, kLoop);
}

Ref<GameGui> GameGui::createFor(RaceType type) {
    if (type == RaceType::Attack) return make<GameGuiTimeAttack>();
    if (isMission(type)) return make<GameGuiPrecision>();
    return make<GameGui>();
}

void GameGui::initialize() {
    // Any living display is enough, also one from createFor; then nothing is made or kept here.
    if (!instance_) keptDisplay() = make<GameGui>();
}

void GameGui::finalize() {
    keptDisplay().reset();
}

std::string GameGui::convertFloatToTimeFormat(float seconds) {
    // The negated test also catches NaN, which fails every such comparison; casting it or a value
    // beyond int would be undefined.
    if (!(std::abs(seconds) < kLongestTime)) seconds = 0;
    // The casts cut off and do not round: 83.5 gives 83 and 50, shown as 1:23:50.
    const auto whole = static_cast<int>(seconds);
    const auto hundredths = static_cast<int>((seconds - static_cast<float>(whole)) * 100);
    return fmt::format("{}:{:02}:{:02}", whole / 60, whole % 60, hundredths);
}

void GameGui::disable() {
    pauseButton_->disable();
}

void GameGui::enable() {
    pauseButton_->enable();
}

void GameGui::hide(float time, CallAction callback, float delay) {
    flag_ = nullptr;
    menuPopup::hide(time, std::move(callback), delay);
}

void GameGui::setTimer(float seconds) {
    clockLabel_->text(convertFloatToTimeFormat(seconds));
}

void GameGui::setLap(int lap) {
    const int laps = Race::currentProperties().laps;
    lapLabel_->text("%d/%d", lap, laps);
    if (lap != laps) return;
    lapLabel_->visible(false);
    lastLapBanner_->visible(true);
    lastLapBanner_->position(280, topRow(frameSize(*lastLapBanner_)));
    // Later calls for the same lap repeat the lines above but not the sound.
    if (!std::exchange(lastLapAnnounced_, true)) play(Sound::LastLap);
}

void GameGui::setRank(int place) {
    // Second of two is no podium.
    const bool lostDuel = place == 1 && gameData().currentRace().type == RaceType::HeadToHead;
    // Places count from 0, so 0 to 2 pick a badge and 3 reads 4th; in a duel, place 1 falls to the
    // label and reads 2nd.
    const bool onPodium = place >= 0 && place < std::ssize(badges_) && !lostDuel;
    for (int i = 0; const auto& badge : badges_) badge->visible(i++ == place && onPodium);
    placeLabel_->visible(!onPodium);
    if (!onPodium) placeLabel_->text(lostDuel ? "%dnd" : "%dth", place + 1);
}

void GameGui::showFlag(bool shown) {
    // After hide the flag is null, and a late call does nothing.
    if (flag_) flag_->visible(shown);
}
