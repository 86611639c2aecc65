#pragma once

#include <functional>
#include <optional>

#include "frw/callback/subscription.h"
#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/res/ttffont.h"

namespace frw::res {

/// A sprite that listens for touches, and shrinks while it is pressed. It may carry labels and an
/// icon, which follow it. A scene switch deafens every button, so a scene makes its own.
class button : public sprite, public callback::listener, public TextSetter {
public:
    /// A long press or a swipe anywhere cancels a press of this one only.
    button(std::string_view name, engine::SpriteFrame* frame);
    /// Shows the frame of that name.
    explicit button(std::string_view name) : button(name, name) {}
    /// Shows the frame, or else the image file, called `image`.
    button(std::string_view name, std::string_view image);

    static Ref<button> create(std::string_view name, engine::SpriteFrame* frame);
    static Ref<button> create(std::string_view name);

    virtual void enable() { enabled_ = true; }
    virtual void disable() { enabled_ = false; }
    /// A button that is hidden or fully transparent is as deaf as a disabled one.
    virtual bool isEnable() const { return enabled_ && alpha() > 0 && isVisible(); }
    bool isPressed() const { return finger_.has_value(); }
    /// Whether a finger coming down at that point, in view coordinates, would press it now.
    bool takes(Point view) const { return isEnable() && getManager() && reaches(view); }
    /// Something drawn over the button, which keeps the touches that `takesAt` says it takes (a
    /// point in view coordinates): there a finger does not press the button.
    void drawnUnder(std::function<bool(Point)> takesAt) { coveredAt_ = std::move(takesAt); }
    /// Ends a press in progress as a finger sliding off would.
    void cancelPress() {
        if (isPressed()) cancel();
    }

    using sprite::alpha;
    using sprite::position;
    using sprite::priority;
    using sprite::scale;
    void alpha(float value) override;
    void position(Point point) override;
    void priority(int z) override;
    void scale(float factor) override;
    void visible(bool shown) override;
    void update(float dt) override;

    /// Before the button is pushed. A negative width means the button's own.
    void createLabel(std::string_view fontPath, float width, FontAlign align);
    void createTTFLabel(std::string_view fontFile, float fontSize, FontAlign align);
    font* label() const { return label_.get(); }
    void labelPosition(float x, float y) { labelOffset_ = {x, y}; }
    void labelScale(float factor);

    /// It takes the place of any icon before it.
    void attachIcon(Ref<sprite> icon);
    sprite* icon() const { return icon_.get(); }
    /// Whether it is one of the labels or the icon that follow the button.
    bool carries(const overlaybase* member);
    void iconPosition(float x, float y) { iconOffset_ = {x, y}; }
    void iconScale(float factor) { iconScale_ = factor; }

    /// Called at the next completed press, once.
    void attachFuncPressed(CallAction callback) { pressCallback_ = std::move(callback); }
    void dettachFuncPressed() { pressCallback_ = nullptr; }

    void changeFrame(engine::SpriteFrame* frame);
    void changeFrame(std::string_view imagePath);

    void onCallback(callback::manager* channel) override;
    void onPush() override;
    void onPop() override;

protected:
    /// A finger has come down on the button: `sound`, then `onPress`.
    virtual void sound() {}
    virtual void onPress() {}
    /// It slid off, stayed longer than a second, or made a gesture.
    virtual void onCancel() {}
    /// It was lifted inside: `onRelease`, then `onPressed`.
    virtual void onRelease() {}
    virtual void onPressed() {}
    virtual void onUpdate(float /*dt*/) {}

private:
    void showText(std::string_view plain) override;
    template <class Visit>
    void forEachLabel(Visit visit);
    template <class Visit>
    void forEachAttachment(Visit visit);
    void adoptLabel(element* label);
    void updateAttachments();

    /// Inside the rectangle and not under what is drawn over it.
    bool reaches(Point view) const;
    void press(int finger);
    void complete();
    void cancel();

    Owned<font> label_;
    Owned<ttffont> ttfLabel_;
    Owned<sprite> icon_;
    Point labelsPlacedAt_;
    Point labelOffset_;
    Point iconOffset_;
    float labelScale_ = 1;
    float iconScale_ = 1;

    float normalScale_ = 1;
    bool enabled_ = true;
    std::optional<int> finger_;
    float heldTime_ = 0;
    CallAction pressCallback_;
    std::function<bool(Point)> coveredAt_;
    callback::Subscription touches_;
};

}  // namespace frw::res
