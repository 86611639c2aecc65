/*
 * Shows a number or a picture that drifts while its opacity follows a path. The constructors place
 * the element and push it to its manager or batch and to the scroll; after that, update moves it
 * through float_ and returns true once the path is over. A popup whose label or sprite could not
 * be made is finished at its first update.
 */
#include "frw/game/popup.h"

#include "frw/res/manager.h"
#include "frw/res/scroll.h"
#include "frw/text/util.h"

namespace frw::game {
namespace {

constexpr float kWidth = 320;
constexpr Rgb8 kNegative{255, 0, 0};

}  // namespace

bool popup::update(float /*dt*/) {
    return true;
}

bool popup::float_(res::element& shown, float dt) {
    // While the path is not running, the element stays where it is and does not count as finished.
    if (!opacity_.isRunning()) return false;
    const Point at = shown.position();
    shown.position(at.x, at.y - speed * dt);
    shown.alpha(opacity_.update(dt));
    // Asked after the path has moved on, so the same call that completes it also reports the end.
    return opacity_.done();
}

popupfont::popupfont(res::manager& owner, const char* fontPath, int number, Point at) {
    label_ = res::font::create(fontPath ? fontPath : "", res::FontAlign::Centre, kWidth);
    start(owner, number, at);
}

popupfont::popupfont(res::manager& owner, const char* fontPath, int number, Point at, int size) {
    ttfLabel_ =
        res::ttffont::create(fontPath ? fontPath : "", res::FontAlign::Centre, float(size), kWidth);
    start(owner, number, at);
}

void popupfont::start(res::manager& owner, int number, Point at) {
    const std::string shownText = text::util::addSeparator(number, '.');
    const auto prepare = [&](auto& label) {
        label.position(at);
        owner.push(&label);
        label.text(shownText);
        res::scroll::push(&label);
    };
    if (label_) prepare(*label_);
    if (ttfLabel_) prepare(*ttfLabel_);
    // Comes after both labels are prepared; zero and positive numbers keep the label's own colour.
    if (number < 0) color(kNegative);
}

res::element* popupfont::shown() const {
    // Each constructor makes one kind of label, so at most one of the two is set, and the result
    // is null when its font did not load.
    if (label_) return label_.get();
    return ttfLabel_.get();
}

bool popupfont::update(float dt) {
    // Without a label (its font would not load) there is nothing to show: it is finished.
    res::element* label = shown();
    return label ? float_(*label, dt) : popup::update(dt);
}

void popupfont::color(Rgb8 colour) {
    if (label_) label_->setColor(colour);
    if (ttfLabel_) ttfLabel_->setColor(colour);
}

popupicon::popupicon(res::managerBatch& batch, const char* frame, Point at) {
    sprite_ = res::manager::createSpriteByFrame(frame ? frame : "", frame ? frame : "");
    // Without the frame nothing is pushed, and update falls back on popup::update, which ends the
    // popup.
    if (!sprite_) return;
    sprite_->position(at);
    batch.push(sprite_.get());
    res::scroll::push(sprite_.get());
}

bool popupicon::update(float dt) {
    return sprite_ ? float_(*sprite_, dt) : popup::update(dt);
}

void popupicon::color(Rgb8 colour) {
    if (sprite_) sprite_->setColor(colour);
}

}  // namespace frw::game
