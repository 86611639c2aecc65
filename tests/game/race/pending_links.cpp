// Plain stand-ins for the few definitions that the car's contacts, its engine sound, the sound
// table and the save files supply. Each is compiled only while its own source is absent, so the
// real one takes over as soon as it is there.

#if !__has_include("game/data/sounds.cpp")
#include "frw/snd/manager.h"
#include "game/data/sounds.h"

void play(Sound sound) {
    frw::snd::manager::getInstance()->play(static_cast<unsigned>(soundId(sound)));
}

void stop(Sound sound) {
    frw::snd::manager::getInstance()->stop(static_cast<unsigned>(soundId(sound)));
}
#endif

#if !__has_include("game/data/game_data_save.cpp")
#include "game/data/game_data.h"

bool GameData::load() {
    return false;
}

void GameData::save() {}
#endif

#if !__has_include("game/race/car/engine_sound.cpp")
#include "game/race/car/engine_sound.h"

EngineSound::EngineSound(int slot) : loopSoundId_(slot), idleSoundId_(slot) {}
EngineSound::~EngineSound() = default;
void EngineSound::startRunning() {}
void EngineSound::stopRunning() {}
void EngineSound::tune(float /*revs*/, float /*volume*/) {}
void EngineSound::fadeBy(float /*change*/) {}
#endif

#if !__has_include("game/race/car/contacts.cpp")
#include "frw/time/manager.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/effects/fx.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"

// The bumps, pickups, puddles, cones and chickens, without the texts and achievements.

void BaseCar::beginContact(BaseGameItem* other, void* /*data*/) {
    if (!enabled) return;
    switch (other->itemType) {
        case ItemType::Car: return bump(static_cast<BaseCar&>(*other));
        case ItemType::Nitro:
        case ItemType::GripTyres:
        case ItemType::SuperTyres:
        case ItemType::Points: return takePickup(static_cast<Bonus&>(*other));
        case ItemType::Oil:
            if (superTyreTimer == 0) crossOil();
            return;
        case ItemType::Water:
            if (superTyreTimer == 0) crossWater();
            return;
        case ItemType::Cone: return hitCone(static_cast<Cone&>(*other));
        case ItemType::Chicken: return hitChicken(static_cast<Gallina&>(*other));
        default: return;
    }
}

void BaseCar::bump(const BaseCar& other) {
    collisionDirection_ = -normalize(other.worldPosition - worldPosition);
    bumpTimer_ += frw::time::manager::_dtime;
    if (!menuCar && bumpTimer_ > 1.0f / 60) {
        bumpTimer_ = 0;
        items_.emit<fxCollide>(other.worldPosition, 1.5f);
        oilMarkTime_ = 0;
        playSound(Sound::Bump);
        vibCar();
    }
    collisionPath_.start({1.0f, 0.0f}, gameData().collisionTime);
    collisionFactor_ = 1;
}

void BaseCar::takePickup(const Bonus& pickup) {
    items_.emit<fxTakeBonus>(pickup.position(), 1);
    switch (pickup.itemType) {
        case ItemType::Nitro: bonusNitro(); return playSound(Sound::BonusNitro);
        case ItemType::GripTyres: bonusTire(); return playSound(Sound::BonusTyre);
        case ItemType::SuperTyres: bonusSuperTire(); return playSound(Sound::BonusTyre);
        default:
            if (isPlayersCar()) bonusPoints();
            return playSound(Sound::BonusPoints);
    }
}

void BaseCar::bonusNitro() {
    if (broken) return;
    nitroTimer = gameData().nitroTimer;
    nitroExtra = std::min(gameData().nitroSpeed, 10.0f);
    speed = maxSpeed;
}

void BaseCar::bonusTire() {
    gripTimer = gameData().nitroTimer;
    pulseColour({0.7f, 0.7f, 0.7f, 0.7f});
}

void BaseCar::bonusSuperTire() {
    superTyreTimer = gameData().nitroTimer + 2;
    pulseColour({1, 0, 0, 1});
}

void BaseCar::bonusPoints() {
    if (!isPlayersCar()) return;
    gameData().currentResult().rewardPending = true;
    gameData().pendingScore += 1000;
}

void BaseCar::pulseColour(RgbaF colour) {
    for (const auto* sprite : {&bodySprite, &bodySpriteAlt})
        (*sprite)->pathColor({kUntinted, colour, kUntinted}, 0.4f, kLoop);
}

void BaseCar::crossOil() {
    items_.emit<fxOil>(tail(), 2 * speedRatio());
    if (speed > 0.5f * maxSpeed && spinTimer == 0) {
        spinTimer = 1;
        spinPath_.start({0.0f, 360.0f}, 1);
        playSound(Sound::Oil);
    } else if (speed <= 0.5f * maxSpeed && oilMarkTime_ <= 0) {
        oilMarkTime_ = kMarkTime;
    }
}

void BaseCar::crossWater() {
    if (speed <= 0.2f * maxSpeed) return;
    items_.emit<fxWater>(tail(), 2 * speedRatio());
    if (waterTimer == 0) {
        waterTimer = 1;
        playSound(Sound::Water);
    }
}

void BaseCar::scoreHit(int points, RaceType countsIn) {
    if (isPlayersCar()) {
        gameData().currentResult().rewardPending = true;
        gameData().pendingScore += points;
    }
    if (Race::currentProperties().type == countsIn) ++itemHits;
}

void BaseCar::hitCone(Cone& cone) {
    if (cone.hit) return;
    playSound(Sound::ConeHit);
    cone.hit = true;
    scoreHit(100, RaceType::Precision);
}

void BaseCar::hitChicken(Gallina& chicken) {
    if (chicken.hit) return;
    chicken.hit = true;
    scoreHit(200, RaceType::Chicken);
    playSound(Sound::ChickenHit);
}
#endif
