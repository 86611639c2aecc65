/*
 * Keeps one shared list of balloons and drops the finished ones as it updates them. The list owns
 * the balloons, so a pointer got from addBaloon holds only until its balloon is finished,
 * destroyBaloons clears the list or finalize destroys the instance.
 */
#include "frw/game/baloonmanager.h"

namespace frw::game {
namespace {

std::unique_ptr<baloonmanager> instance;

}  // namespace

void baloonmanager::initialize() {
    if (!instance) instance = std::make_unique<baloonmanager>();
}

baloonmanager* baloonmanager::getInstance() {
    return instance.get();
}

void baloonmanager::finalize() {
    instance.reset();
}

baloon* baloonmanager::addBaloon(res::managerBatch* batch, const char* frame, float pulseTime,
                                 bool loop, float timeToLive) {
    return addBaloon(std::make_unique<baloon>(batch, frame, pulseTime, loop, timeToLive, nullptr));
}

baloon* baloonmanager::addBaloon(res::managerBatch* batch, const char* frame, const char* iconFile,
                                 float pulseTime, bool loop, float timeToLive) {
    return addBaloon(std::make_unique<baloon>(batch, frame, iconFile, pulseTime, loop, timeToLive));
}

baloon* baloonmanager::addBaloon(std::unique_ptr<baloon> added) {
    if (!added) return nullptr;
    return baloons_.emplace_back(std::move(added)).get();
}

void baloonmanager::update(float dt) {
    // Runs from the back, so that an erase shifts only balloons already updated: dropping index 2
    // of 5 moves 3 and 4 down, and the loop goes on at 1.
    for (size_t i = baloons_.size(); i-- > 0;)
        if (baloons_[i]->update(dt)) baloons_.erase(baloons_.begin() + std::ptrdiff_t(i));
}

}  // namespace frw::game
