#pragma once

#include "engine/scene/scene.h"

namespace frw::core {

/// The base of every scene.
class scene : public engine::Scene {
public:
    /// What the request for this scene brought along; null for the first scene.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    void* userData_ = nullptr;
};

}  // namespace frw::core
