#pragma once

#include "frw/res/manager.h"
#include "frw/res/quad.h"

namespace frw::res {

/// A layer whose elements fade in and out together, over a background that darkens the screen.
class menuPopup : public manager {
public:
    explicit menuPopup(std::string_view name);
    static Ref<menuPopup> create(std::string_view name) { return make<menuPopup>(name); }

    /// A callback takes the place of `showed`, so it is then up to the caller to enable buttons.
    virtual void show(float time, CallAction callback = {}, float delay = kNoDelay);
    /// A callback takes the place of `hidden`. The buttons stay enabled while they fade.
    virtual void hide(float time, CallAction callback = {}, float delay = kNoDelay);
    void hideAtOnce() { menuPopup::hide(-1); }
    void showed() { enable(); }
    void hidden();

    /// Of every button in it.
    virtual void enable();
    virtual void disable();

    /// For good. The first element then carries the end callbacks.
    virtual void disableBackground();
    quad& background() const { return *background_; }

    /// False as soon as one of its elements is hidden.
    bool isVisible() const override;
    using manager::alpha;
    /// These two concern its elements, not its batches or itself.
    void alpha(float value) override;
    void stopAllPaths() override;

private:
    bool hasBackground() const { return background_->getManager() != nullptr; }

    Owned<quad> background_;
};

}  // namespace frw::res
