/*
 * Shows a pickup's sprite and sets it pulsing and bobbing on a one-beat loop.
 */
#include "game/race/items/pickups.h"

namespace {

constexpr float kBeat = 1;
constexpr Point kBob{0, -12};

}  // namespace

Pickup::Pickup(ItemType type, const char* frame, Event* event, frw::res::managerBatch* batch,
               Point point)
    : Bonus(event, type) {
    show(*batch, frame, point, kPriorityNormal);
    sprite_->pathColor({kUntinted, RgbaF{0.9f, 0.9f, 0.9f, 1}, kUntinted}, kBeat, kLoop);
    sprite_->pathScale({4, 4.4f, 4}, kBeat, kLoop);
    // Without kLoop this runs once, so the pickup fades in and stays visible.
    sprite_->pathAlpha({0, 1}, kBeat);
    sprite_->pathPosition({point, point + kBob, point}, kBeat, kLoop);
}
