/*
 * Drives an engine progress timer with a fraction and keeps an optional label on top of it. The
 * label is a separate element in the same manager, so the setters for look and place pass their
 * values on, and update brings its place, scale and alpha into line again. Create the label and
 * set its offset before placing and pushing the bar: onPush is what puts the label in the manager.
 */
#include "frw/res/progress.h"

#include <algorithm>

#include "frw/res/manager.h"
#include "frw/res/placement.h"

namespace frw::res {

progress::progress(std::string_view name) : overlay(name, OverlayKind::Progress) {}

progress::~progress() = default;

Ref<progress> progress::create(std::string_view name, Ref<sprite> image) {
    const auto made = make<progress>(name);
    made->init(std::move(image));
    return made;
}

Ref<progress> progress::create(std::string_view name, std::string_view frameName) {
    return create(name, manager::createSpriteByFrame(frameName));
}

void progress::init(Ref<sprite> image) {
    image_ = std::move(image);
    if (image_) initWithSprite(image_);
}

void progress::type(Type shape) {
    switch (shape) {
        case Type::Radial:
            setType(engine::ProgressTimer::Type::Radial);
            setBarChangeRate({1, 1});
            return;
        case Type::BarFromLeft:
        case Type::BarFromRight:
            setType(engine::ProgressTimer::Type::Bar);
            // The midpoint's x is the side that stays put; the change rate of {1, 0} lets only the
            // width grow.
            setMidpoint(shape == Type::BarFromLeft ? Point{0, 0.5f} : Point{1, 0});
            setBarChangeRate({1, 0});
            setReverseDirection(false);
            return;
    }
}

void progress::percentage(float fraction) {
    // The engine counts to 100: 0.25 becomes 25, and 1.5 is cut from 150 to 100.
    setPercentage(std::clamp(fraction * 100, 0.0f, 100.0f));
}

bool progress::isFinished() const {
    return getPercentage() >= 100;
}

void progress::autoprogress(float time) {
    // While this path runs, update copies it into the percentage and overwrites a value set by
    // hand.
    filling_.start({0.0f, 1.0f}, time);
}

void progress::priority(int z) {
    if (image_) image_->priority(z);
    element::priority(z);
    if (label_) label_->priority(z + 1);
}

void progress::alpha(float value) {
    element::alpha(value);
    if (label_) label_->alpha(value);
}

void progress::scale(float factor) {
    element::scale(factor);
    if (label_) label_->scale(factor);
}

void progress::rotation(float degrees) {
    element::rotation(degrees);
    if (label_) label_->rotation(degrees);
}

void progress::visible(bool shown) {
    if (label_) label_->visible(shown);
    element::visible(shown);
}

Size progress::size() const {
    return placement::toDesign(getContentSize());
}

void progress::position(float x, float y) {
    if (image_) image_->position(x, y);
    position(Point{x, y});
}

void progress::position(Point point) {
    // The engine gets pixels, while the label below gets the design point and does its own
    // conversion.
    const Point screen = placement::scaled(point, ratioPositioning) +
                         placement::bandOffset(ratioPositioning, scrolled()) +
                         scroll::offsetOf(*this);
    place(point, screen);
    labelPlacedAt_ = point;
    if (label_) label_->position(point + labelOffset_);
}

void progress::createLabel(std::string_view fontPath, float width, FontAlign align) {
    // Assigning also pops a label made earlier, since Owned lets go of it.
    label_ = font::create(fontPath, align, width < 0 ? size().width : width);
    if (!label_) return;
    label_->priority(priority() + 1);
    label_->setColor(engine::kBlack);
    if (std::exchange(labelPlacedAt_, position()) != position()) label_->position(position());
}

void progress::labelScale(float factor) {
    labelScale_ = factor;
    if (label_) label_->scale(factor);
}

void progress::showText(std::string_view plain) {
    if (label_) label_->text(plain);
}

void progress::onPush() {
    if (!label_) return;
    label_->priority(priority() + 1);
    label_->push(getManager());
}

void progress::onPop() {
    if (label_) label_->pop();
}

void progress::update(float dt) {
    // Keeps the bar alive to the end of the step, even if something run by animate drops the last
    // other reference.
    const Ref<progress> self(this);
    if (filling_.isRunning()) percentage(filling_.update(dt));
    if (label_) {
        // Only a changed position moves the label; a new offset alone waits for the next move.
        if (std::exchange(labelPlacedAt_, position()) != position())
            label_->position(position() + labelOffset_);
        // A label scale of 0.5 on a bar scaled by 2 gives 1, replacing the bare factor that the
        // setters leave on the label between updates.
        label_->scale(labelScale_ * scale());
        label_->alpha(alpha());
    }
    animate(dt);
}

}  // namespace frw::res
