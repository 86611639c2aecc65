/*
 * Builds and runs one balloon: a sprite that pulses and fades, with an optional icon or text label
 * that copies its scale and opacity. Both constructors run makeBalloon before they attach the icon
 * or label, since those parts take their priority from the sprite. From then on update has to be
 * called each frame: it carries the sprite's state over to the other parts and counts the time to
 * live down, and its true result tells the owner to let the balloon go. Without a sprite the
 * balloon counts as finished at once.
 */
#include "frw/game/baloon.h"

#include "frw/core/error.h"
#include "frw/file/manager.h"
#include "frw/res/manager.h"
#include "frw/res/scroll.h"

namespace frw::game {
namespace {

constexpr float kFadeIn = 1;
constexpr float kFadeOut = 0.5f;
constexpr float kLabelWidth = 320;

/// Where what the balloon carries is shown: beside the batch, in the batch's own layer.
res::manager* layerOf(res::managerBatch* batch) {
    return batch ? batch->getManager() : nullptr;
}

}  // namespace

baloon::baloon(res::managerBatch* batch, const char* frame, float pulseTime, bool loop,
               float timeToLive, const char* fontPath) {
    makeBalloon(batch, frame, pulseTime, loop, timeToLive);
    if (!fontPath) return;
    label_ = res::font::create(fontPath, res::FontAlign::Centre, kLabelWidth);
    if (!label_) return;
    if (res::manager* layer = layerOf(batch)) layer->push(label_.get());
    res::scroll::push(label_.get());
    if (sprite_) label_->priority(sprite_->priority() + 1);
}

baloon::baloon(res::managerBatch* batch, const char* frame, const char* iconFile, float pulseTime,
               bool loop, float timeToLive) {
    // The name is cut at its first dot, so "star.big.png" looks for the frame "star". Without a
    // dot, find gives npos and substr keeps the whole name.
    const std::string file = iconFile ? iconFile : "";
    const std::string iconFrame = file.substr(0, file.find('.'));
    Ref<res::sprite> icon =
        res::manager::getSpriteFrame(iconFrame)
            ? res::manager::createSpriteByFrame(iconFrame, iconFrame)
            : res::sprite::create(file::manager::getWriteablePath() + file, iconFrame);
    // A missing picture is only logged: the balloon is still built, and adoptIcon accepts the
    // null.
    if (!icon)
        logError(
            "frw::game::baloon::baloon(frw::res::managerBatch*, char const*, char const*, float, "
            "bool, float)",
            "ERRORE, file non trovato");
    makeBalloon(batch, frame, pulseTime, loop, timeToLive);
    adoptIcon(std::move(icon), batch);
}

void baloon::makeBalloon(res::managerBatch* batch, const char* frame, float pulseTime, bool loop,
                         float timeToLive) {
    timeToLive_ = timeToLive;
    pulseTime_ = pulseTime;
    pulseLoops_ = loop;
    sprite_ = res::manager::createSpriteByFrame(frame ? frame : "", frame ? frame : "");
    if (!sprite_) return;
    if (batch) batch->push(sprite_.get());
    res::scroll::push(sprite_.get());
    sprite_->pathScalePulse(pulseTime, loop);
    sprite_->fade(0, 1, kFadeIn);
}

void baloon::adoptIcon(Ref<res::sprite> icon, res::managerBatch* batch) {
    icon_ = std::move(icon);
    if (!icon_) return;
    if (sprite_) {
        icon_->priority(sprite_->priority() + 1);
        // Copies the sprite's present state, which update would otherwise bring over only at its
        // next call.
        icon_->scale(sprite_->scale());
        icon_->alpha(sprite_->alpha());
    }
    // A picture of its own file cannot be drawn with the sheet of the batch.
    const bool ofTheSheet = batch && icon_->getTexture() == batch->node().getTexture();
    if (ofTheSheet)
        batch->push(icon_.get());
    else if (res::manager* layer = layerOf(batch))
        layer->push(icon_.get());
    res::scroll::push(icon_.get());
}

baloon::~baloon() = default;

void baloon::priority(float p) {
    // The value is cut to a whole number before 1 is added: 4.7 puts the balloon at 4 and what it
    // carries at 5.
    if (sprite_) sprite_->priority(int(p));
    if (icon_) icon_->priority(int(p) + 1);
    if (label_) label_->priority(int(p) + 1);
}

void baloon::position(float x, float y) {
    for (res::element* part :
         {static_cast<res::element*>(sprite_.get()), static_cast<res::element*>(icon_.get()),
          static_cast<res::element*>(label_.get())})
        if (part) part->position(x, y);
}

Point baloon::position() const {
    return sprite_ ? sprite_->position() : Point{};
}

bool baloon::update(float dt) {
    if (!sprite_) return true;
    const float opacity = sprite_->alpha();
    for (res::element* part :
         {static_cast<res::element*>(icon_.get()), static_cast<res::element*>(label_.get())})
        if (part) {
            part->scale(sprite_->scale());
            part->alpha(opacity);
        }
    // Entered only while the time left is positive, so the fade is not started again on later
    // calls: with 0.1 left, a dt of 0.25 gives -0.15, hide runs, and the next call skips this
    // block.
    if (timeToLive_ > 0) {
        timeToLive_ -= dt;
        if (timeToLive_ < 0) hide();
    }
    // Zero opacity alone is not the end, because the fade in starts from it too; the fade must
    // also have stopped.
    if (opacity == 0 && !sprite_->isPathAlpha()) return true;
    return removed_;
}

void baloon::hide() {
    // Starting from the present opacity avoids a jump when the balloon is hidden halfway through
    // its fade in.
    if (sprite_) sprite_->fade(sprite_->alpha(), 0, kFadeOut);
}

bool baloon::isHide() const {
    return !sprite_ || !sprite_->isPathAlpha();
}

void baloon::flip() {
    if (sprite_) sprite_->flipx(!sprite_->isflipx());
}

void baloon::scale(float factor) {
    if (!sprite_) return;
    sprite_->scale(factor);
    // Restarts the pulse with the constructor's values, so that it swells from the new size. The
    // icon and label pick that size up in update.
    sprite_->pathScalePulse(pulseTime_, pulseLoops_);
}

void baloon::showText(std::string_view plain) {
    if (label_) label_->text(plain.substr(0, kLongestText));
}

}  // namespace frw::game
