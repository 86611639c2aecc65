/*
 * Simulates and draws a burst of quads in the node's own space. `initWithFile` reads the settings,
 * `update` moves the living particles, emits new ones and drops the dead, and `draw` derives size,
 * opacity and turn from each particle's age. Age, position and velocity are all that changes once
 * a particle is emitted.
 */
#include "engine/scene/particle_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/plist.h"
#include "engine/render/renderer.h"

namespace engine {

bool ParticleSystem::initWithFile(std::string_view plist) {
    const std::optional<PlistValue> file = PlistValue::load(plist);
    if (!file) return false;
    frame_ = spriteFrameCache().find((*file)["frame"].asString());
    if (!frame_) {
        logRefused("frame of the particle file", plist);
        return false;
    }

    const auto number = [&](std::string_view key) { return (*file)[key].asFloat(); };
    const auto spread = [&](const std::string& key) {
        return Spread{number(key), number(key + "Variance")};
    };
    const auto bounded = [&](std::string_view key, float most) {
        const float asked = number(key);
        if (asked > most)
            log(LogPriority::Warning, "engine",
                fmt::format("the particle file {} asks for {} {}; it gets {}", plist, key, asked,
                            most));
        // A negative number becomes 0, which keeps the cast of `maxParticles` to an unsigned type
        // within range.
        return std::clamp(asked, 0.0f, most);
    };
    settings_ = {.maxParticles = static_cast<size_t>(bounded("maxParticles", kMostParticles)),
                 .duration = number("duration"),
                 .emissionRate = bounded("emissionRate", kFastestEmission),
                 .life = spread("life"),
                 .angle = spread("angle"),
                 .speed = spread("speed"),
                 .spin = spread("spin"),
                 .x = {0, number("spreadX")},
                 .y = {0, number("spreadY")},
                 .extraSize = {0, number("sizeVariance")},
                 .gravity = {number("gravityX"), number("gravityY")},
                 .startSize = number("startSize"),
                 .endSize = number("endSize"),
                 .startAlpha = (*file)["startAlpha"].asFloat(1),
                 .endAlpha = (*file)["endAlpha"].asFloat(1)};
    return true;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += settings_.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // New particles come after the move, so they are first drawn at age 0. The erasure that
    // follows also takes those whose picked life is zero or less, which keeps the division by
    // `life` in `draw` off zero.
    emit(dt);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Leaving the parent may release the last reference to the system, so it stays the last step.
    if (autoRemove_ && elapsed_ >= settings_.duration && particles_.empty()) removeFromParent();
}

float ParticleSystem::pick(Spread spread) {
    // A xorshift generator is plenty for sparkle.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Read as a signed number, the bits give -1 to 1: a mean of 5 with a variance of 2 yields 3 to
    // 7.
    const float signedUnit = static_cast<float>(static_cast<int32_t>(random_)) / 2147483648.0f;
    return spread.mean + spread.variance * signedUnit;
}

void ParticleSystem::emit(float dt) {
    // The clamp counts just the part of the frame that lies before `duration`, and needs a `dt`
    // that is not negative. At 100 a second, a frame of 0.016 seconds adds 1.6: one particle now,
    // and 0.6 carried over.
    due_ += settings_.emissionRate * std::clamp(settings_.duration - elapsed_, 0.0f, dt);
    elapsed_ += dt;
    for (; due_ >= 1 && particles_.size() < settings_.maxParticles; --due_) {
        const float angle = radians(pick(settings_.angle));
        particles_.push_back(
            {.position = {pick(settings_.x), pick(settings_.y)},
             .velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
             .life = pick(settings_.life),
             .spin = pick(settings_.spin),
             .extraSize = pick(settings_.extraSize)});
    }
    due_ = std::fmod(due_, 1.0f);  // those that found no room are not owed later
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toScreen) {
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The extra size fades with age: going from 20 + 4 to 10, a particle half way through its
        // life measures 17.
        const float size = std::max(
            0.0f, std::lerp(settings_.startSize + particle.extraSize, settings_.endSize, t));
        const float alpha = std::lerp(settings_.startAlpha, settings_.endAlpha, t);
        const float turn = radians(particle.spin * particle.age);
        const float cosine = std::cos(turn), sine = std::sin(turn);

        Rgba8 colour = tint();
        // Clamped because the file's alphas may lie outside 0 to 1, and the product must fit a
        // byte.
        colour.a = static_cast<uint8_t>(colour.a * std::clamp(alpha, 0.0f, 1.0f));
        renderer.drawQuad(*frame_->getTexture(), frame_->getRect(),
                          toScreen * Transform{{cosine, -sine}, {sine, cosine}, particle.position},
                          Rect::around({}, {size, size}), colour);
    }
}

}  // namespace engine
