#include "game/screens/editor/scene_custom_control.h"

#include "frw/core/director.h"
#include "frw/res/placement.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"

using frw::callback::manager;

namespace {

constexpr int kResetCaption = 35;
constexpr Rgb8 kDraggedTint{255, 0, 0};
constexpr Rgb8 kUntintedColour{255, 255, 255};

}  // namespace

buttonEditReset::buttonEditReset()
    : MessageButton("PULSANTE Edit Exit", "Key_Reset", EditMessage::Reset,
                    {.priority = kPriorityHigh, .stretched = true}) {
    addLabel(frw::text::get(kResetCaption), 0.6f, {}, size().width * 4);
}

SceneCustomControl::~SceneCustomControl() = default;

Ref<frw::core::scene> SceneCustomControl::createit_() {
    return make<SceneCustomControl>("SceneCustomControl");
}

void SceneCustomControl::initialize() {
    registration_ = {"EDITMENU", *this};
    layer_ = make<frw::res::manager>("LAYER SPRITES");
    background_ = pictureSprite(
        "options/Background.png",
        {.in = layer_.get(), .at = {160, 240}, .priority = kPriorityLow, .stretched = true});
    exit_ = make<buttonEditExit>();
    const Size exitSize = exit_->size();
    exit_->position({exitSize.width * 2 + 5, exitSize.height * 2 + 5});
    exit_->push(layer_.get());
    reset_ = make<buttonEditReset>();
    reset_->push(layer_.get());
    reset_->position({160, reset_->size().height * 4 + 5});

    scheme_ = gameData().controlScheme;
    const Look arrow{.stretched = true};
    left_ = pixelSprite("Arrow_Left_EditVersion", arrow);
    right_ = pixelSprite("Arrow_Right_EditVersion", arrow);
    pedal_ = pixelSprite(
        scheme_ == ControlScheme::Buttons ? "Arrow_Up_EditVersion" : "Arrow_Dw_EditVersion", arrow);
    push(layer_.get(), 10);

    // A file that is missing, short or damaged gives the standard layout for every scheme.
    layouts_ = ControlLayouts::load(standardLayout(),
                                    holdingEach({left_->size(), right_->size(), pedal_->size()}));
    place(layouts_[scheme_]);
    for (frw::res::sprite* item : arrows()) item->push(layer_.get());
}

SceneCustomControl::Position SceneCustomControl::standardLayout() const {
    return Position::standard(left_->size(), pedal_->size());
}

void SceneCustomControl::place(Position& layout) {
    // A layout saved by an earlier editor may have an arrow partly off the screen: it is shown
    // pulled back on, and kept where it is shown.
    Point* const points[] = {&layout.left, &layout.right, &layout.pedal};
    for (size_t index = 0; index < arrows().size(); ++index) {
        frw::res::sprite& arrow = *arrows()[index];
        *points[index] = onGlass(*points[index], arrow.size());
        arrow.position(*points[index]);
    }
}

void SceneCustomControl::transitionFinish() {
    touches_ = {*this,
                {manager::TouchBegan(), manager::TouchMove(), manager::TouchEnd(),
                 manager::TouchTap(), manager::TouchSwipeH(), manager::TouchSwipeV()}};
}

void SceneCustomControl::update(float dt) {
    layer_->update(dt);
}

void SceneCustomControl::onCallback(frw::callback::manager* channel) {
    const Point at = channel->point();
    if (channel == manager::TouchBegan()) {
        grabbedAt_ = at;
        // A second finger lets go of the arrow that the first holds, and of its tint.
        dropArrow();
        dragged_ = nullptr;
        // The keys are drawn over every arrow, so that none can hide the way out.
        if (onAKey(at)) return;
        Position& layout = layouts_[scheme_];
        const std::array<Point*, 3> points{&layout.left, &layout.right, &layout.pedal};
        // The arrows share a depth, so each is drawn over those pushed before it: the finger
        // takes the one on top.
        for (size_t index = points.size(); index-- > 0;) {
            frw::res::sprite* candidate = arrows()[index];
            if (!candidate->touch(at.x, at.y)) continue;
            draggedArrow_ = candidate;
            dragged_ = points[index];
            grabbedFrom_ = *dragged_;
            dragging_ = true;
            candidate->node().setColor(kDraggedTint);
            break;
        }
    } else if (channel == manager::TouchMove()) {
        if (!dragging_ || !draggedArrow_) return dropArrow();
        // The arrows are drawn with the design space stretched over the screen, and keep under
        // the finger on a screen of any shape, as far as the arrow stays wholly on it: a finger
        // that held it by its edge into a corner would leave it half off.
        const Point moved =
            onGlass(grabbedFrom_ + frw::res::placement::fromStretched(at - grabbedAt_),
                    draggedArrow_->size());
        draggedArrow_->position(moved);
        *dragged_ = moved;
    } else {
        dragging_ = false;
        dropArrow();
    }
}

bool SceneCustomControl::onAKey(Point view) const {
    return exit_->takes(view) || reset_->takes(view);
}

void SceneCustomControl::dropArrow() {
    if (draggedArrow_) draggedArrow_->node().setColor(kUntintedColour);
    draggedArrow_ = nullptr;
}

void SceneCustomControl::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    switch (EditMessage{id}) {
        case EditMessage::SaveAndLeave:
            save();
            frw::core::director::getInstance()->setNextScene("SceneFakeToMenu");
            break;
        case EditMessage::Reset:
            // An arrow held as the reset comes would go on following the finger from its new
            // place, as far as off the screen.
            dragging_ = false;
            dropArrow();
            layouts_[scheme_] = standardLayout();
            place(layouts_[scheme_]);
            break;
        default: break;
    }
}

bool SceneCustomControl::save() const {
    return layouts_.save();
}

void SceneCustomControl::finalize() {
    registration_.reset();
    touches_.reset();
    dropArrow();
    for (Owned<frw::res::sprite>* item : {&left_, &right_, &pedal_, &background_}) item->reset();
    exit_.reset();
    reset_.reset();
    if (layer_) layer_->stopAllPaths();
    layer_.reset();
}
