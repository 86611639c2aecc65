// BaseCar: what it does when it touches another car or a track item.

#include <algorithm>
#include <optional>

#include "frw/game/popupmanager.h"
#include "frw/res/scroll.h"
#include "frw/text/manager.h"
#include "frw/time/manager.h"
#include "game/data/game_data.h"
#include "game/data/my_achievements.h"
#include "game/race/car/base_car.h"
#include "game/race/effects/fx.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"

namespace {

enum class Caption : unsigned { Nitro = 500, Grip = 501, SuperTyres = 502 };

constexpr int kPointsBonus = 1000;
/// A floating text starts as a number, which the text replaces at once.
constexpr int kFloatingNumber = 1000;
constexpr float kFloatingStartSpeed = 100;
constexpr float kFloatingRise = 40;
constexpr float kFloatingScale = 2;
constexpr float kFloatingFirstStep = 1.0f / 60;
constexpr int kConePoints = 100;
constexpr int kChickenPoints = 200;
constexpr float kMostNitro = 10;
/// Super tyres outlast the other bonuses by this much.
constexpr float kSuperTyreExtra = 2;
constexpr float kBumpInterval = 1.0f / 60;
constexpr float kBumpFlashScale = 1.5f;
constexpr float kSpinTime = 1;
constexpr float kSpinShare = 0.5f;
constexpr float kWaterShare = 0.2f;
constexpr float kWaterTime = 1;
constexpr float kPulseTime = 0.4f;
constexpr RgbaF kPulseGrey{0.7f, 0.7f, 0.7f, 0.7f};
constexpr RgbaF kPulseRed{1, 0, 0, 1};

/// A text that rises from the item and fades.
void floatText(const Bonus& item, const std::string& text) {
    auto* popups = frw::game::popupmanager::getInstance();
    if (!popups) return;
    const Point at = item.position();
    auto* popup = popups->addPopupText(kMenuFont, kFloatingNumber, at.x, at.y, engine::kWhite,
                                       kFloatingStartSpeed);
    if (!popup) return;
    popup->speed = kFloatingRise;
    if (frw::res::font* label = popup->label()) {
        label->scale(kFloatingScale);
        label->disableBilinearFilter();
        frw::res::scroll::push(label);
        label->position(at);
        label->text(text);
    }
    popup->update(kFloatingFirstStep);
}

std::string caption(Caption id) {
    return frw::text::get(id);
}

}  // namespace

// A disabled car ignores contacts. The casts rely on itemType, so each kind may be set only on
// objects of the matching class. While superTyreTimer runs, oil and water do nothing.
void BaseCar::beginContact(BaseGameItem* other, void* /*data*/) {
    if (!enabled || !other) return;
    switch (other->itemType) {
        case ItemType::Car: return bump(static_cast<const BaseCar&>(*other));
        case ItemType::Nitro:
        case ItemType::GripTyres:
        case ItemType::SuperTyres:
        case ItemType::Points: return takePickup(static_cast<const Bonus&>(*other));
        case ItemType::Oil:
            if (superTyreTimer == 0) crossOil();
            return;
        case ItemType::Water:
            if (superTyreTimer == 0) crossWater();
            return;
        case ItemType::Cone: return hitCone(static_cast<Cone&>(*other));
        case ItemType::Chicken: return hitChicken(static_cast<Gallina&>(*other));
        case ItemType::PlainBonus: return;
    }
}

void BaseCar::bump(const BaseCar& other) {
    // Points from the other car to this one: with this car at x = 100 and the other at x = 130,
    // level with it, the push is (-1, 0).
    collisionDirection_ = -normalize(other.worldPosition - worldPosition);
    // Adds up the time of contacts, not of all frames. From zero, with steps of 0.01 s, the first
    // contact is quiet and the second, at 0.02, is past 1/60 and gives the flash and the sound.
    bumpTimer_ += frw::time::manager::_dtime;
    if (!menuCar && bumpTimer_ > kBumpInterval) {
        bumpTimer_ = 0;
        items_.emit<fxCollide>(other.worldPosition, kBumpFlashScale);
        oilMarkTime_ = 0;
        playSound(Sound::Bump);
        vibCar();
    }
    // Each contact starts the push afresh at full strength; updateCollisionForce then follows it
    // down to 0.
    collisionPath_.start({1.0f, 0.0f}, gameData().collisionTime);
    collisionFactor_ = 1;
}

// Looks up what the kind of pickup gives, then applies it, so that one sequence serves all four
// kinds. beginContact sends no others here, so `default` means Points.
void BaseCar::takePickup(const Bonus& pickup) {
    struct Effect {
        std::optional<Feat> feat;
        std::string text;
        void (BaseCar::*bonus)();
        Sound sound;
    };
    const Effect effect = [&]() -> Effect {
        switch (pickup.itemType) {
            case ItemType::Nitro:
                return {Feat::NitroPickup, caption(Caption::Nitro), &BaseCar::bonusNitro,
                        Sound::BonusNitro};
            case ItemType::GripTyres:
                return {Feat::GripPickup, caption(Caption::Grip), &BaseCar::bonusTire,
                        Sound::BonusTyre};
            case ItemType::SuperTyres:
                return {std::nullopt, caption(Caption::SuperTyres), &BaseCar::bonusSuperTire,
                        Sound::BonusTyre};
            default:
                return {Feat::PointsPickup, "1.000 pts", &BaseCar::bonusPoints, Sound::BonusPoints};
        }
    }();
    if (isPlayersCar() && effect.feat) MyAchievements::record(*effect.feat);
    items_.emit<fxTakeBonus>(pickup.position(), 1);
    floatText(pickup, effect.text);
    (this->*effect.bonus)();
    playSound(effect.sound);
}

// A broken car gains nothing, though takePickup still shows the text and plays the sound.
// Otherwise speed jumps to maxSpeed, and nitroExtra, at most 10, raises the limit in accelerate
// until effectiveSpeed clears it.
void BaseCar::bonusNitro() {
    if (broken) return;
    nitroTimer = gameData().nitroTimer;
    nitroExtra = std::min(gameData().nitroSpeed, kMostNitro);
    speed = maxSpeed;
}

void BaseCar::bonusTire() {
    gripTimer = gameData().nitroTimer;
    pulseColour(kPulseGrey);
}

void BaseCar::bonusSuperTire() {
    superTyreTimer = gameData().nitroTimer + kSuperTyreExtra;
    pulseColour(kPulseRed);
}

// Loops until updateTyres stops it, which happens when either tyre timer runs out.
void BaseCar::pulseColour(RgbaF colour) {
    for (const auto* sprite : {&bodySprite, &bodySpriteAlt})
        (*sprite)->pathColor({kUntinted, colour, kUntinted}, kPulseTime, kLoop);
}

void BaseCar::bonusPoints() {
    // A player's car that ai() has taken over after the finish earns nothing here.
    if (!aiDriven) gameData().awardPoints(kPointsBonus);
}

// Above half of maxSpeed the car spins once round and the marks wait for updateSpin; slower, they
// begin at once. With a maxSpeed of 8, a speed of 5 spins and 4 does not. A spin under way is not
// restarted.
void BaseCar::crossOil() {
    items_.emit<fxOil>(tail(), splashScale());
    if (speed > kSpinShare * maxSpeed) {
        if (spinTimer != 0) return;
        spinTimer = kSpinTime;
        spinPath_.start({0.0f, 360.0f}, kSpinTime);
        playSound(Sound::Oil);
    } else if (oilMarkTime_ <= 0) {
        oilMarkTime_ = kMarkTime;
    }
}

// The splash shows at every contact that is fast enough, but waterTimer is not refilled while it
// runs, so that the slowdown in effectiveSpeed can fade.
void BaseCar::crossWater() {
    if (speed <= kWaterShare * maxSpeed) return;
    items_.emit<fxWater>(tail(), splashScale());
    if (waterTimer != 0) return;
    waterTimer = kWaterTime;
    playSound(Sound::Water);
}

// `hit` makes a cone count once, however often cars touch it.
void BaseCar::hitCone(Cone& cone) {
    if (cone.hit) return;
    MyAchievements::record(Feat::ConeHit);
    playSound(Sound::ConeHit);
    floatText(cone, "100 pts");
    scoreHit(kConePoints, RaceType::Precision);
    cone.hit = true;
}

void BaseCar::hitChicken(Gallina& chicken) {
    if (chicken.hit) return;
    MyAchievements::record(Feat::ChickenHit);
    floatText(chicken, "200 pts");
    scoreHit(kChickenPoints, RaceType::Chicken);
    chicken.hit = true;
    playSound(Sound::ChickenHit);
}

// Points go to the player's car alone, but itemHits counts for any car when the race is of the
// given type: a cone hit by the player in a Chicken race gives points and no count.
void BaseCar::scoreHit(int points, RaceType countsIn) {
    if (isPlayersCar()) gameData().awardPoints(points);
    if (Race::currentProperties().type == countsIn) ++itemHits;
}
