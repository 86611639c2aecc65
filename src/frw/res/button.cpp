#include "frw/res/button.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "frw/core/error.h"
#include "frw/dsp/screen.h"
#include "frw/res/manager.h"
#include "frw/time/manager.h"

namespace frw::res {
namespace {

using Channel = callback::manager;

constexpr float kPressedScale = 0.95f;
constexpr float kLongestPress = 1;

void logMissing(std::string_view image) {
    logError("frw::res::button::button(char const*, char const*)",
             fmt::format("Cannot load {}", image));
}

}  // namespace

template <class Visit>
void button::forEachLabel(Visit visit) {
    if (label_) visit(*label_);
    if (ttfLabel_) visit(*ttfLabel_);
}

template <class Visit>
void button::forEachAttachment(Visit visit) {
    forEachLabel(visit);
    if (icon_) visit(*icon_);
}

button::button(std::string_view name, engine::SpriteFrame* frame)
    : sprite(name, OverlayKind::Button),
      touches_(*this, {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd(),
                       Channel::TouchLong(), Channel::TouchSwipeH(), Channel::TouchSwipeV()}) {
    if (!initWithSpriteFrame(frame)) logMissing(name);
}

button::button(std::string_view name, std::string_view image)
    : sprite(name, OverlayKind::Button),
      touches_(*this, {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd()}) {
    if (!initWithSpriteFrame(manager::getFrameByName(image)) && !load(image)) logMissing(image);
}

Ref<button> button::create(std::string_view name, engine::SpriteFrame* frame) {
    return make<button>(name, frame);
}

Ref<button> button::create(std::string_view name) {
    return make<button>(name);
}

void button::alpha(float value) {
    sprite::alpha(value);
    forEachAttachment([value](element& attached) { attached.alpha(value); });
}

void button::position(Point point) {
    sprite::position(point);
    forEachLabel([&](element& label) { label.position(point + labelOffset_); });
}

void button::priority(int z) {
    sprite::priority(z);
    forEachAttachment([z](element& attached) { attached.priority(z + 1); });
}

void button::scale(float factor) {
    normalScale_ = factor;
    sprite::scale(factor);
    forEachAttachment([factor](element& attached) { attached.scale(factor); });
}

void button::visible(bool shown) {
    forEachAttachment([shown](element& attached) { attached.visible(shown); });
    sprite::visible(shown);
}

void button::update(float dt) {
    const Ref<button> self(this);
    onUpdate(dt);
    updateAttachments();
    if (isPressed() && (heldTime_ += time::manager::_dtime) > kLongestPress) return cancel();
    sprite::update(dt);
}

void button::updateAttachments() {
    forEachLabel([this](element& label) {
        if (std::exchange(labelsPlacedAt_, position()) != position())
            label.position(position() + labelOffset_);
        label.scale(labelScale_ * scale());
        label.alpha(alpha());
    });
    if (!icon_) return;
    icon_->scale(iconScale_ * scale());
    icon_->position(position() + iconOffset_);
    icon_->alpha(alpha());
}

void button::createLabel(std::string_view fontPath, float width, FontAlign align) {
    label_ = font::create(fontPath, align, width < 0 ? size().width : width);
    adoptLabel(label_.get());
}

void button::createTTFLabel(std::string_view fontFile, float fontSize, FontAlign align) {
    const float width = fontSize < 0 ? size().width : dsp::screen::kDesignSize.width;
    ttfLabel_ = ttffont::create(fontFile, align, fontSize, width);
    adoptLabel(ttfLabel_.get());
}

void button::adoptLabel(element* label) {
    if (!label) return;
    label->priority(priority() + 1);
    if (std::exchange(labelsPlacedAt_, position()) != position()) label->position(position());
}

void button::labelScale(float factor) {
    labelScale_ = factor;
    if (label_) label_->scale(factor);
}

void button::showText(std::string_view plain) {
    forEachLabel([plain](auto& label) { label.text(plain); });
}

void button::attachIcon(Ref<sprite> icon) {
    icon_ = std::move(icon);
    if (!icon_ || !getManager()) return;
    icon_->priority(priority() + 1);
    icon_->push(getManager());
}

bool button::carries(const overlaybase* member) {
    bool found = false;
    forEachAttachment([&](const element& attached) { found = found || &attached == member; });
    return found;
}

void button::changeFrame(engine::SpriteFrame* frame) {
    initWithSpriteFrame(frame);
    position(position());
}

void button::changeFrame(std::string_view imagePath) {
    initWithFile(imagePath);
    position(position());
}

void button::onPush() {
    forEachAttachment([this](element& attached) {
        attached.priority(priority() + 1);
        attached.push(getManager());
    });
}

void button::onPop() {
    forEachAttachment([](element& attached) { attached.pop(); });
}

void button::onCallback(Channel* channel) {
    if (!isEnable()) return sprite::scale(normalScale_);
    if (!getManager()) return;

    const Ref<button> self(this);
    const int finger = channel->ints[0];
    const bool inside = rect().containsPoint(channel->point());
    if (channel == Channel::TouchBegan()) {
        if (reaches(channel->point())) press(finger);
    } else if (channel == Channel::TouchMove()) {
        if (finger_ == finger && !inside) cancel();
    } else if (channel == Channel::TouchEnd()) {
        if (isPressed() && inside) complete();
    } else {
        cancel();
    }
}

bool button::reaches(Point view) const {
    return rect().containsPoint(view) && !(coveredAt_ && coveredAt_(view));
}

void button::press(int finger) {
    sprite::scale(normalScale_ * kPressedScale);
    finger_ = finger;
    sound();
    onPress();
    heldTime_ = 0;
}

void button::complete() {
    engine::log(engine::LogPriority::Debug, "frw", fmt::format("{} pressed", name()));
    onRelease();
    onPressed();
    pressCallback_.executeOnce();
    finger_.reset();
    sprite::scale(normalScale_);
}

void button::cancel() {
    finger_.reset();
    onCancel();
    sprite::scale(normalScale_);
}

}  // namespace frw::res
