#pragma once

#include <memory>
#include <vector>

#include "frw/game/baloon.h"

namespace frw::game {

/// Owns balloons, and lets each go once it has faded out or been destroyed.
class baloonmanager {
public:
    static void initialize();
    /// Null before `initialize`.
    static baloonmanager* getInstance();
    static void finalize();

    baloon* addBaloon(res::managerBatch* batch, const char* frame, float pulseTime, bool loop,
                      float timeToLive);
    baloon* addBaloon(res::managerBatch* batch, const char* frame, const char* iconFile,
                      float pulseTime, bool loop, float timeToLive);
    /// Takes it over.
    baloon* addBaloon(std::unique_ptr<baloon> added);

    void update(float dt);
    void destroyBaloons() { baloons_.clear(); }

    size_t count() const { return baloons_.size(); }

private:
    std::vector<std::unique_ptr<baloon>> baloons_;
};

}  // namespace frw::game
