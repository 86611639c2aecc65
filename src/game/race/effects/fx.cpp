/*
 * Drives short-lived sprites that spin, change size and fade, with a look taken from the game data
 * under the effect's name, or from defaults. The constructor starts the paths; update then turns
 * the sprite and watches its alpha to decide when the effect is done.
 */
#include "game/race/effects/fx.h"

#include "frw/math/random.h"
#include "game/data/game_data.h"

namespace {

const fxParameter kDefaults{.alphaIn = 1,
                            .alphaOut = 0,
                            .speedAlpha = 1,
                            .scaleIn = 0.6,
                            .scaleOut = 1.2,
                            .speedScale = 1,
                            .useFactorSpeed = true};

constexpr float kFlameTime = 0.3f;

}  // namespace

fx::fx(frw::res::managerBatch* batch, const Style& style, Point at, float factor)
    : sprite_(worldSprite(*batch, style.name, {.at = at, .priority = style.priority})),
      angle_(static_cast<float>(frw::math::random::Range(0, 180))),
      spin_(style.spin) {
    const fxParameter* configured = gameData().getFxParameter(style.name);
    const fxParameter& look = configured ? *configured : kDefaults;
    alphaIn_ = static_cast<float>(look.alphaIn);
    alphaOut_ = static_cast<float>(look.alphaOut);
    fadeOver(static_cast<float>(look.speedAlpha));

    // With the defaults and a factor of 2, the sprite grows from 1.2 to 2.4 times kPixelScale.
    const float size = kPixelScale * (look.useFactorSpeed ? factor : 1);
    sprite_->pathScale({float(look.scaleIn) * size, float(look.scaleOut) * size},
                       static_cast<float>(look.speedScale));
    sprite_->rotation(angle_);
}

void fx::fadeOver(float seconds) {
    sprite_->pathAlpha({alphaIn_, alphaOut_}, seconds);
}

void fx::update(float dt) {
    angle_ += dt * spin_;
    sprite_->rotation(angle_);
    // The fade is the only clock here, so an alphaOut above zero needs finished() to end the
    // effect.
    if (sprite_->alpha() <= 0) done_ = true;
}

fxNitro::fxNitro(frw::res::managerBatch* batch, Point at, float factor)
    : fxKind(batch, at, factor) {
    sprite_->pathColor({RgbaF{1, 1, 0, 1}, RgbaF{1, 0, 0, 0}}, kFlameTime);
    // Here the flame's own time stands in for the configured one.
    fadeOver(kFlameTime);
}
