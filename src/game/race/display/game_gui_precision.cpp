/*
 * Turns the general race display into a countdown with a hit count, by replacing the clock and lap
 * labels that the base constructor has just built, so that the inherited accessors return the new
 * ones.
 */
#include "game/race/display/game_gui_precision.h"

#include <cmath>

#include "game/data/game_data.h"

namespace {

constexpr float kCountdownScale = 2.4f;
/// The count ends and the target begins here, so that they read as one text.
constexpr Point kScorePlace{50, 20};

}  // namespace

GameGuiPrecision::GameGuiPrecision() {
    clockLabel_ =
        pixelLabel("-0:00:00", {.in = this, .scale = kCountdownScale, .align = Align::Left});
    // Its right end at the margin.
    clockLabel_->position(320 - kMargin - kCountdownScale * clockLabel_->size().width,
                          kScorePlace.y);

    lapLabel_ =
        pixelLabel("", {.in = this, .at = kScorePlace, .scale = kLargeText, .align = Align::Left});
    lapLabel_->text("/%d", gameData().missionTarget);
    // Ends where the target begins: 7 hits of 10 read as 07/10.
    countLabel_ = pixelLabel(
        "00", {.in = this, .at = kScorePlace, .scale = kLargeText, .align = Align::Right});
    for (const auto& badge : badges_) badge->pop();
}

void GameGuiPrecision::setTimer(float seconds) {
    // The minus is part of the text, so 12.5 and -12.5 both give -0:12:50.
    clockLabel_->text("-%s", convertFloatToTimeFormat(std::abs(seconds)));
}

void GameGuiPrecision::setConi(int hits, int /*placed*/) {
    const int target = gameData().missionTarget;
    lapLabel_->text("/%d", target);
    countLabel_->text("%02d", hits);
    if (hits >= target) countLabel_->setColor(engine::kGreen);
}
