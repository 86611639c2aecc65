#pragma once

#include <vector>

#include "frw/math/path.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/quad.h"

namespace frw::res::gui {

class button;

/// A menu over a dark background that fades in and out as a whole. Its bitmap-font labels, which
/// are no menu items, live in a layer of their own just above it.
class menuext : public menu {
public:
    menuext(std::string_view name, float backgroundAlpha);
    ~menuext() override;

    void push(item* member) override;
    void pop(item* member) override;
    using menu::pop;
    void push(font* label);
    void pop(font* label);
    void manager(core::scene* scene, int z) override;
    using menu::manager;

    /// Fades in over a quarter of a second, then enables its buttons.
    void show();
    void hide();
    bool isShow() const { return background_->alpha() > 0; }
    void alpha(float value) override;
    using menu::alpha;
    void enable();
    void disable();
    void update(float dt) override;

    quad& background() const { return *background_; }
    res::manager* texts() const { return texts_.get(); }

private:
    template <class Visit>
    void forEachButton(Visit visit);

    std::vector<item*> items_;
    std::vector<font*> labels_;
    Ref<res::manager> texts_;
    math::path<float> fading_;
    Ref<quad> background_;
    float backgroundAlpha_;
};

}  // namespace frw::res::gui
