/*
 * Gives each puddle one of its four frames at random, "Oil01" to "Oil04" for instance, just below
 * kPriorityLow.
 */
#include "game/race/items/malus.h"

#include <fmt/core.h>

#include "frw/math/random.h"

Malus::Malus(ItemType type, const char* frameStem, Event* event, frw::res::managerBatch* batch,
             Point point)
    : Bonus(event, type) {
    const std::string frame = fmt::format("{}{:02}", frameStem, frw::math::random::Range(1, 4));
    show(*batch, frame, point, kPriorityLow - 1);
}
