#pragma once

#include "engine/scene/menu_item.h"
#include "frw/res/animator.h"
#include "frw/res/gui/item.h"

namespace frw::res::gui {

/// A control of a `gui::menu`, which is held for as long as a finger is on it.
class button : public engine::MenuItemImage, public item, private Animator::Target {
public:
    /// These two start off the screen.
    button(std::string_view name, engine::SpriteFrame* frame);
    button(std::string_view name, std::string_view normalImage, std::string_view selectedImage);
    /// Shows the frame of that name, and never calls `clickCallback`.
    explicit button(std::string_view name);

    /// Null without such a frame.
    static Ref<button> create(std::string_view name, engine::SpriteFrame* frame);
    static Ref<button> create(std::string_view name);

    virtual void enable() { setEnabled(true); }
    virtual void disable() { setEnabled(false); }

    /// A button without an image stays transparent.
    float alpha() const override { return getNormalImage() ? item::alpha() : 0; }
    void alpha(float value) override;
    /// In view coordinates, and before the scale: the menu itself tests the scaled picture.
    Rect rect() const;

    /// From now on the design space is stretched over the screen instead of keeping its shape.
    void disableBlackBand() { blackBand_ = false; }
    void disablePressEffect() { pressEffect_ = false; }
    bool hasPressEffect() const { return pressEffect_; }
    void disableBilinearFilter();

    /// Its colours run from 0 to 255.
    Animator& animator() { return animator_; }
    void update(float dt) override;

    void selected() override { onPress(); }
    void unselected() override;

protected:
    /// A finger has come down on the button, or slid onto it.
    virtual void onPress() {}
    /// It has left, in whichever way: `onPressed`, then `onRelease`.
    virtual void onPressed() {}
    virtual void onRelease() {}
    /// It was lifted while still on the button.
    virtual void clickCallback(engine::MenuItem& /*sender*/) {}
    virtual void onCancel() {}
    virtual void sound() {}
    virtual void onUpdate(float /*dt*/) {}

private:
    void prepare();
    Point toNode(Point design) const override;

    void showAlpha(float value) final { alpha(value); }
    void showScale(float factor) final { scale(factor); }
    void showRotation(float degrees) final { rotation(degrees); }
    void showColour(RgbaF c) final { setColor({lowByte(c.r), lowByte(c.g), lowByte(c.b)}); }
    void showPosition(Point point) final { position(point); }

    bool blackBand_ = true;
    bool pressEffect_ = true;
    Animator animator_;
};

}  // namespace frw::res::gui
