// sprite: making and playing its animations.

#include <fmt/core.h>

#include "engine/io/plist.h"
#include "engine/scene/action.h"
#include "frw/core/error.h"
#include "frw/res/manager_batch.h"
#include "frw/res/sprite.h"

namespace frw::res {

// Each animation has its own allocation, so this reference and current_ stay valid when the vector
// grows. Names are not checked for duplicates; getAnimation finds the first.
animation& sprite::createAnimation(std::string_view name) {
    return *animations_.emplace_back(std::make_unique<animation>(name));
}

bool sprite::createAnimationWithPList(std::string_view name, std::string_view plist,
                                      std::string_view key) {
    const std::optional<engine::PlistValue> file = engine::PlistValue::load(plist);
    if (!file) return false;
    const engine::PlistValue& entries = (*file)["animations"];
    if (!entries.isDictionary()) {
        logError(
            "bool frw::res::sprite::createAnimationWithPList(char const*, char const*, char "
            "const*)",
            fmt::format("No animations in {}", plist));
        return false;
    }

    for (const engine::PlistValue& entry : entries.items()) {
        // With an empty key each entry becomes a separate animation under the same name.
        // getAnimation then finds only the first of them, and the others are reached by index.
        if (!key.empty() && entry.key() != key) continue;
        animation& made = createAnimation(name);
        made.loop = entry["loop"].asBool();
        // A step whose sprite frame is not in the cache is left out. The delay is a product: 0.1
        // per unit and 3 units show the frame for 0.3 seconds.
        for (const engine::PlistValue& step : entry["frames"].items())
            if (auto* found = engine::spriteFrameCache().find(step["spriteframe"].asString()))
                made.addFrame(
                    {found, entry["delayPerUnit"].asFloat() * step["delayUnits"].asFloat()});
    }
    return true;
}

void sprite::addAnimationFromPlist(std::string_view name, std::string_view plist,
                                   std::string_view key) {
    if (createAnimationWithPList(name, plist, key)) return;
    logError(
        "virtual void frw::res::sprite::addAnimationFromPlist(char const*, char const*, char "
        "const*)",
        fmt::format("Cannot add animation {} from {}", name, plist));
}

animation* sprite::getAnimation(std::string_view name) const {
    for (const auto& each : animations_)
        if (each->name() == name) return each.get();
    return nullptr;
}

bool sprite::playAnimation(std::string_view name) {
    const animation* own = getAnimation(name);
    // An animation from the engine's cache loops unless told otherwise; one of the sprite's own
    // follows its switch.
    return playAnimation(name, engine::animationCache().find(name) || (own && own->loop));
}

bool sprite::playAnimation(std::string_view name, bool loop) {
    if (const engine::Animation* cached = engine::animationCache().find(name)) {
        playAnimation(*cached, loop);
        return true;
    }
    animation* own = getAnimation(name);
    if (!own) return false;
    // The switch stays as set here, so later plays without a loop argument follow it too.
    own->loop = loop;
    start(*own);
    return true;
}

void sprite::playAnimation(int index) {
    if (index >= 0 && index < std::ssize(animations_)) start(*animations_[index]);
}

void sprite::playAnimation(int index, bool loop) {
    if (index >= 0 && index < std::ssize(animations_)) animations_[index]->loop = loop;
    playAnimation(index);
}

void sprite::playAnimation(const engine::Animation& frames, bool loop) {
    // Stops every action of the sprite, not just animations. This also keeps the end call of an
    // earlier sequence from marking the new run as ended.
    stopAllActions();
    if (loop) return runAction(engine::animate(frames, engine::Repeat::Forever));
    animationEnded_ = false;
    // The call comes after the single run in the sequence, so hasAnimationEnded turns true only
    // when the last frame is over.
    runAction(engine::sequence(engine::animate(frames, engine::Repeat::Once),
                               engine::call({*this, &sprite::animationEnd})));
}

void sprite::start(animation& chosen) {
    current_ = &chosen;
    chosen.start();
    animationPaused = animationEnded_ = false;
    // A step of zero shows the first frame at once without using up any of its delay. The pause
    // has to be lifted before it. If the animation has no frames, current_ is null again
    // afterwards, provided that the sprite is visible.
    update(0);
}

bool sprite::isAnimationFinished() const {
    // With no animation of its own current, the answer is true without a look at the actions.
    // Otherwise any running action, even one that is no animation, keeps it false.
    return !current_ || (current_->isFinished() && numberOfRunningActions() == 0);
}

void sprite::setCurrentFrame(int index) {
    if (current_ && current_->getCurrentFrame()) current_->setCurrentFrame(index);
}

void sprite::showAnimation(float dt) {
    // An animation without frames is dropped, so that isAnimationFinished does not wait for it.
    if (current_->frames().empty()) {
        current_ = nullptr;
        return;
    }
    // A sheet's frame is the one from before the step, so each shows one update late.
    const res::frame* shown = current_->getCurrentFrame();
    // With neither a sheet frame nor a character texture there is nothing to draw, and the
    // animation's time does not advance either.
    if (!shown || !(shown->spriteFrame || characterTexture_)) return;
    if (!animationPaused) current_->update(dt);
    // frame() asks for the current frame again after the step, so a character's picture is not
    // late like a sheet's.
    if (!shown->spriteFrame) return setTextureRect(frame());

    setDisplayFrame(*shown->spriteFrame);
    // The display frame can bring its own sheet's texture, so a sprite in a batch is given the
    // batch's texture again.
    if (const managerBatch* batch = getBatch()) setTexture(batch->node().getTexture());
}

}  // namespace frw::res
