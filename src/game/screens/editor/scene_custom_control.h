#pragma once

#include <string_view>
#include <vector>

#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/owned.h"
#include "frw/res/quad.h"
#include "game/race/controls/control_layouts.h"
#include "game/race/widgets/message_button.h"

/// To the controls editor.
enum class EditMessage : unsigned { SaveAndLeave, Reset };

constexpr std::string_view listenerName(EditMessage) {
    return "EDITMENU";
}

class buttonEditExit : public MessageButton {
public:
    buttonEditExit()
        : MessageButton("PULSANTE Edit Exit", "Back", EditMessage::SaveAndLeave,
                        {.priority = kPriorityHigh, .stretched = true}, Sound::Back) {}
};

class buttonEditReset : public MessageButton {
public:
    buttonEditReset();
};

/// Where the player drags the three buttons of the current button scheme. Leaving saves the
/// layouts to "controller.bin", which every race reads.
class SceneCustomControl : public frw::core::scene,
                           public frw::callback::listener,
                           public frw::message::listener {
public:
    using Position = ControlLayout;

    explicit SceneCustomControl(std::string_view name) : scene(name) {}
    ~SceneCustomControl() override;
    static Ref<frw::core::scene> createit_();

    void update(float dt) override;
    void onCallback(frw::callback::manager* channel) override;
    void onMessage(unsigned id, frw::message::parameters* params) override;
    /// False when the file could not be written.
    bool save() const;

    const Position& layout() { return layouts_[scheme_]; }
    const frw::res::sprite& arrow(int index) const { return *arrows()[index]; }
    /// The outside of the frame drawn round the screen, in view coordinates.
    Rect frame() const;

protected:
    void initialize() override;
    void transitionFinish() override;
    void finalize() override;

private:
    std::array<frw::res::sprite*, 3> arrows() const {
        return {left_.get(), right_.get(), pedal_.get()};
    }
    /// Whether one of the keys, drawn over the arrows, takes a finger at that point.
    bool onAKey(Point view) const;
    /// Draws the frame over the background, round the whole screen.
    void outlineTheScreen();
    Position standardLayout() const;
    /// Shows the layout, with each arrow pulled wholly onto the screen.
    void place(Position& layout);
    void dropArrow();

    ControlLayouts layouts_;
    Point* dragged_ = nullptr;
    Owned<frw::res::manager> layer_;
    Owned<frw::res::sprite> background_;
    std::vector<Owned<frw::res::quad>> frame_;
    Owned<frw::res::sprite> left_;
    Owned<frw::res::sprite> right_;
    Owned<frw::res::sprite> pedal_;
    frw::res::sprite* draggedArrow_ = nullptr;
    /// Where the finger came down, in view coordinates, and where the arrow it took stood then.
    Point grabbedAt_;
    Point grabbedFrom_;
    bool dragging_ = false;
    ControlScheme scheme_ = ControlScheme::Buttons;
    Owned<buttonEditExit> exit_;
    Owned<buttonEditReset> reset_;

    frw::message::Registration registration_;
    frw::callback::Subscription touches_;
};
