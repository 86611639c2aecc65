/*
 * Shows the time to beat and, after each lap, swaps the clock for the gap to it until a timer runs
 * out. The target is either the world record, set when the display is built, or the best lap that
 * callers hand in. Clock and gap share one place on the screen, so they are switched together and
 * never shown at once.
 */
#include "game/race/display/game_gui_time_attack.h"

#include <cmath>

#include "frw/platform/platform.h"
#include "game/data/game_data.h"
#include "game/race/modes/race.h"

namespace {

constexpr float kGapTime = 2;

}  // namespace

GameGuiTimeAttack::GameGuiTimeAttack() {
    placeLabel_->pop();
    const Point targetRow{160, isWideScreen() ? 56.0f : 50.0f};
    bestLapLabel_ = pixelLabel(
        "", {.in = this, .at = targetRow, .scale = kSmallText, .colour = engine::kGreen});
    lapTimeLabel_ = pixelLabel("0:00:00", {.in = this,
                                           .at = clockLabel_->position(),
                                           .scale = kSmallText,
                                           .colour = engine::kRed,
                                           .visible = false,
                                           .align = Align::Left});
    if (gameData().inTimeAttack()) {
        showWorldRecord();
    } else {
        targetBar_ = colourQuad("Background game gui", {screenPixels().width, 20},
                                {.in = this,
                                 .at = targetRow,
                                 .priority = kPriorityLow,
                                 .colour = engine::kGreen,
                                 .alpha = kBarAlpha});
    }
}

void GameGuiTimeAttack::showWorldRecord() {
    const GameData& data = gameData();
    bestLap_ = data.attackTarget;
    bestLapLabel_->text("%s (%s)", data.attackHolder, convertFloatToTimeFormat(bestLap_));
    // The holder and time already at hand are shown first; the request is made only when there is
    // a leaderboard.
    if (const std::string* leaderboard = data.currentLeaderboardId())
        frw::platform::SocialSystem_LeaderboardRequestFirstRank(*leaderboard);
}

void GameGuiTimeAttack::update(float dt) {
    if (deltaTimer_ > 0) {
        deltaTimer_ -= dt;
        // Runs once, as the timer crosses zero; later frames skip the block until another lap sets
        // it.
        if (deltaTimer_ <= 0) showGap(false);
    }
    GameGui::update(dt);
}

void GameGuiTimeAttack::setLap(int lap) {
    lapLabel_->text("%d/%d", lap, Race::lapsToDrive());
}

void GameGuiTimeAttack::setBestLap(float seconds) {
    if (gameData().inTimeAttack()) return;
    bestLap_ = seconds;
    bestLapLabel_->text(convertFloatToTimeFormat(seconds));
}

void GameGuiTimeAttack::setLapTime(float seconds) {
    // The sign is that of the time in hand.
    const bool slower = seconds > (gameData().inTimeAttack() ? gameData().attackTarget : bestLap_);
    // With 60 to beat, 61.5 gives a red -0:01:50 and 58.5 a green +0:01:50. Outside time attack,
    // pass a lap here before giving it to setBestLap, or the gap is zero.
    lapTimeLabel_->text("%s%s", slower ? "-" : "+",
                        convertFloatToTimeFormat(std::abs(seconds - bestLap_)));
    lapTimeLabel_->setColor(slower ? engine::kRed : engine::kGreen);
    lapTimeLabel_->pathAlpha({1, 0, 1}, 1, kLoop);
    deltaTimer_ = kGapTime;
    showGap(true);
}

void GameGuiTimeAttack::showGap(bool shown) {
    lapTimeLabel_->visible(shown);
    clockLabel_->visible(!shown);
}
