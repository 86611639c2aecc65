#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits spinning copies of one sprite frame, as a property list says (see docs/content.md).
/// Nothing happens unless its owner calls `update`.
class ParticleSystem : public Node {
public:
    /// Far above any burst of ours; a file that asks for more gets these, so that a typo cannot
    /// fill a frame with particles.
    static constexpr int kMostParticles = 1000;
    static constexpr float kFastestEmission = 1000;  // particles a second

    /// False, and a log line, when the file or its frame is missing. The system is then finished.
    bool initWithFile(std::string_view plist);

    /// Has the system leave its parent once it has emitted everything and the last particle died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    size_t getParticleCount() const { return particles_.size(); }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    /// Each particle gets its own value, up to `variance` either side of `mean`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    struct Settings {
        size_t maxParticles = 0;
        float duration = 0;
        float emissionRate = 0;
        Spread life, angle, speed, spin, x, y, extraSize;
        Point gravity;
        float startSize = 0, endSize = 0;
        float startAlpha = 1, endAlpha = 1;
    };
    struct Particle {
        Point position;
        Point velocity;
        float life = 0;
        float spin = 0;
        float extraSize = 0;
        float age = 0;
    };

    float pick(Spread spread);
    void emit(float dt);

    Settings settings_;
    Ref<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    uint32_t random_ = 0x9E3779B9;  // of its own, so that sparkle never changes the game's draws
    float elapsed_ = 0;
    float due_ = 0;
    bool autoRemove_ = false;
};

}  // namespace engine
