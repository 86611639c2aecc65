#pragma once

#include "engine/scene/particle_system.h"
#include "frw/res/overlay.h"

namespace frw::res::particle {

/// A burst of particles in the design space, stepped by its manager.
class emitterquad : public overlay<engine::ParticleSystem> {
public:
    /// Off the screen until it is placed.
    emitterquad(std::string_view name, std::string_view plist);

    /// Starts one that belongs to `owner` alone, and goes when its last particle has died.
    static WeakRef<emitterquad> create(manager* owner, std::string_view plist, Point at);

    using overlay::position;
    void position(Point point) override;
};

}  // namespace frw::res::particle
