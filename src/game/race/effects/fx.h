#pragma once

#include <memory>

#include "game/race/widgets/elements.h"

/// A spinning sprite that grows or shrinks and fades away: dust, smoke, a splash, a flash.
class fx {
public:
    /// What sets one kind of effect apart.
    struct Style {
        /// Of both its sprite frame and its `fxParameter`.
        const char* name;
        /// Degrees a second.
        float spin;
        float priority;
    };

    static constexpr float kInTheAir = kPriorityHigh - 10;
    static constexpr float kOnTheCars = kPriorityLow + 11;

    /// `factor` scales the effect, unless its parameters say otherwise.
    fx(frw::res::managerBatch* batch, const Style& style, Point at, float factor);
    virtual ~fx() = default;

    void update(float dt);
    bool done() const { return done_; }
    void finished() { done_ = true; }
    const frw::res::sprite& sprite() const { return *sprite_; }

protected:
    void fadeOver(float seconds);

    Owned<frw::res::sprite> sprite_;

private:
    float alphaIn_ = 1;
    float alphaOut_ = 0;
    float angle_;
    float spin_;
    bool done_ = false;
};

/// The base of each kind, which only has to name its `kStyle`.
template <class Kind>
class fxKind : public fx {
public:
    fxKind(frw::res::managerBatch* batch, Point at, float factor)
        : fx(batch, Kind::kStyle, at, factor) {}

    static std::unique_ptr<fx> create(frw::res::managerBatch* batch, float x, float y,
                                      float factor) {
        return std::make_unique<Kind>(batch, Point{x, y}, factor);
    }
};

struct fxDirty : fxKind<fxDirty> {
    static constexpr Style kStyle{"Dirty", 120, kInTheAir};
    using fxKind::fxKind;
};

struct fxSpark : fxKind<fxSpark> {
    static constexpr Style kStyle{"Spark", 120, kInTheAir};
    using fxKind::fxKind;
};

struct fxSmoke : fxKind<fxSmoke> {
    static constexpr Style kStyle{"Smoke", 120, kInTheAir};
    using fxKind::fxKind;
};

struct fxOil : fxKind<fxOil> {
    static constexpr Style kStyle{"Oil_Splash", 50, kInTheAir};
    using fxKind::fxKind;
};

struct fxWater : fxKind<fxWater> {
    static constexpr Style kStyle{"Water_Splash", 50, kInTheAir};
    using fxKind::fxKind;
};

struct fxCollide : fxKind<fxCollide> {
    static constexpr Style kStyle{"Collide", 100, kOnTheCars};
    using fxKind::fxKind;
};

struct fxTakeBonus : fxKind<fxTakeBonus> {
    static constexpr Style kStyle{"Taken", 100, kOnTheCars};
    using fxKind::fxKind;
};

struct fxExplosion : fxKind<fxExplosion> {
    static constexpr Style kStyle{"EngineExplode", 100, kOnTheCars};
    using fxKind::fxKind;
};

struct fxExplosionSmoke : fxKind<fxExplosionSmoke> {
    static constexpr Style kStyle{"EngineSmoke", 100, kOnTheCars};
    using fxKind::fxKind;
};

/// A flame: short-lived, and from yellow to red.
struct fxNitro : fxKind<fxNitro> {
    static constexpr Style kStyle{"Nitro", 100, kInTheAir};
    fxNitro(frw::res::managerBatch* batch, Point at, float factor);
};
