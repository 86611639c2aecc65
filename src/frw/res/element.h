#pragma once

#include <initializer_list>
#include <memory>

#include "engine/scene/node.h"
#include "frw/res/animator.h"
#include "frw/res/overlaybase.h"

namespace frw::res {

/// What every on-screen element has, whichever engine node it is: see `overlay`.
///
/// Positions have their origin at the top left, and y grows downwards. Here they are in pixels;
/// each kind overrides `position` to take design units.
class element : public overlaybase, private Animator::Target {
public:
    template <class T>
    using Keys = std::initializer_list<T>;

    ~element() override;

    engine::Node& node() const { return node_; }

    /// Moves into that manager, out of any other.
    void push(manager* owner);
    virtual void pop();

    using overlaybase::priority;
    void priority(int z) override;

    Point position() const { return designPosition_; }
    virtual void position(Point point) { place(point, point); }
    void position(float x, float y) { position(Point{x, y}); }
    /// Where that came to lie on the screen, in pixels.
    Point screenPosition() const { return screenPosition_; }
    /// Places the element at a fraction of the screen.
    void positionHom(Point fractions);
    /// Only remembered.
    void positionHom(float x, float y) { homogeneousPosition_ = {x, y}; }
    Point positionHom() const { return homogeneousPosition_; }

    float scale() const { return scale_; }
    virtual void scale(float factor);
    void scaleX(float factor) { node_.setScaleX(factor); }
    void scaleY(float factor) { node_.setScaleY(factor); }
    /// Makes `rect` larger or smaller than what is drawn.
    void scaleRect(float factor) { rectFactor_ = factor; }

    float rotation() const { return node_.getRotationX(); }
    virtual void rotation(float degrees) { node_.setRotation(degrees); }
    void rotation(Point degrees);

    /// Before the scale. In pixels here, and in design units for sprites, bitmap labels and bars.
    virtual Size size() const { return node_.getContentSize(); }
    /// Around the element's place, in the view coordinates of touches.
    Rect rect() const;

    virtual void visible(bool shown) { node_.setVisible(shown); }
    /// Both go through `alphaFactor`.
    virtual void alpha(float value) { showAlpha(value); }
    float alpha() const { return static_cast<float>(node_.getOpacity()) / 255 * alphaFactor; }

    // Animations, timed as `math::path` and `math::tween` say: two keys take half the time given.
    // Each replaces the one of its kind, and all but the colour's apply their first value at once.

    void pathAlpha(Keys<float> keys, float time, bool loop = false, CallAction end = {},
                   float delay = kNoDelay);
    void pathScale(Keys<float> keys, float time, bool loop = false, CallAction end = {},
                   float delay = kNoDelay);
    void pathColor(Keys<RgbaF> keys, float time, bool loop = false, CallAction end = {},
                   float delay = kNoDelay);
    void pathPosition(Keys<Point> keys, float time, bool loop = false, CallAction end = {},
                      float delay = kNoDelay);
    void tweenPosition(Point from, Point to, float time, bool loop = false, CallAction end = {},
                       bool bySin = true, float delay = kNoDelay);
    void fade(float from, float to, float time) { pathAlpha({from, to}, time); }
    /// Swells by a tenth and shrinks back, unless the scale is on a path already.
    void pathScalePulse(float time, bool loop);
    /// Leaves the element as it is now, and calls no end callback.
    virtual void stopAllPaths();

    bool isPathAlpha() const { return animator_ && animator_->alphaPath.isActive(); }
    bool isPathScale() const { return animator_ && animator_->scalePath.isActive(); }
    bool isPathRotation() const { return animator_ && animator_->rotationPath.isActive(); }
    bool isPathColor() const { return animator_ && animator_->colourPath.isActive(); }
    bool isPathPosition() const { return animator_ && animator_->positionPath.isActive(); }
    bool isTweenAlpha() const { return animator_ && animator_->alphaTween.isActive(); }
    bool isTweenScale() const { return animator_ && animator_->scaleTween.isActive(); }
    bool isTweenColor() const { return animator_ && animator_->colourTween.isActive(); }
    bool isTweenPosition() const { return animator_ && animator_->positionTween.isActive(); }
    /// For the animations that have no setter above. Most elements never need one.
    Animator& animator();

    void updatetweens(float dt);
    void updatepaths(float dt);

    /// It follows the global scroll offset: see `scroll`.
    bool scrolled() const { return scrollSlot_ >= 0; }

    float alphaFactor = 1;
    /// A sprite spins by this many degrees a second.
    float rotationSpeed = 0;
    float rotationAngle = 0;

protected:
    element(engine::Node& node, std::string_view name, OverlayKind kind);

    /// Puts the node at a point of the screen, and remembers what was asked for.
    void place(Point design, Point screen);
    /// The pulse, the tweens, then the paths.
    void animate(float dt) {
        if (animator_) stepAnimator(dt);
    }

private:
    friend class scroll;

    void stepAnimator(float dt);
    void showAlpha(float value) final;
    void showScale(float factor) final { scale(factor); }
    void showRotation(float degrees) final { rotation(degrees); }
    void showColour(RgbaF colour) final;
    void showPosition(Point point) final { position(point); }

    engine::Node& node_;
    std::unique_ptr<Animator> animator_;
    Point designPosition_;
    Point screenPosition_;
    Point homogeneousPosition_;
    float scale_ = 1;
    float rectFactor_ = 1;
    int scrollSlot_ = -1;
};

/// Where an element waits until its owner places it.
inline constexpr Point kOffScreen{65535, 65535};

}  // namespace frw::res
