#include "game/screens/editor/scene_custom_control.h"

#include <array>

#include "frw/core/director.h"
#include "frw/res/placement.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"

using frw::callback::manager;

namespace {

constexpr int kResetCaption = 35;
constexpr Rgb8 kDraggedTint{255, 0, 0};
constexpr Rgb8 kUntintedColour{255, 255, 255};

/// The frame round the screen, where the arrows are dragged, is drawn in the background's texels,
/// two design units each: a line of sky four texels in from the sides and two from the top and the
/// bottom, and cloud brackets in the top left and the bottom right corners.
constexpr float kTexel = 2;
constexpr Size kFrameInset{4 * kTexel, 2 * kTexel};
constexpr float kBracket = 9 * kTexel;
constexpr Rgb8 kFrameLine{0x5f, 0xc4, 0xf5};  // the palette's sky
constexpr float kFrameLineAlpha = 0.7f;
constexpr Rgb8 kFrameBracket{0xe0, 0xe4, 0xec};  // and its cloud

struct FramePiece {
    Rect area;  // in design units, by the position ratio
    Rgb8 colour;
    float alpha;
};

/// The line first, then the brackets over it.
std::array<FramePiece, 8> framePieces(Size screen) {
    const Rect outer{
        {kFrameInset.width, kFrameInset.height},
        {screen.width - 2 * kFrameInset.width, screen.height - 2 * kFrameInset.height}};
    const Size across{outer.size.width, kTexel}, upright{kTexel, outer.size.height - 2 * kTexel};
    const Point bottomRight{outer.maxX(), outer.maxY()};
    const auto line = [](Point origin, Size size) {
        return FramePiece{{origin, size}, kFrameLine, kFrameLineAlpha};
    };
    const auto bracket = [](Point origin, Size size) {
        return FramePiece{{origin, size}, kFrameBracket, 1};
    };
    return {line(outer.origin, across),
            line({outer.minX(), outer.maxY() - kTexel}, across),
            line({outer.minX(), outer.minY() + kTexel}, upright),
            line({outer.maxX() - kTexel, outer.minY() + kTexel}, upright),
            bracket(outer.origin, {kBracket, kTexel}),
            bracket(outer.origin, {kTexel, kBracket}),
            bracket(bottomRight - Point{kBracket, kTexel}, {kBracket, kTexel}),
            bracket(bottomRight - Point{kTexel, kBracket}, {kTexel, kBracket})};
}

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
    outlineTheScreen();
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

void SceneCustomControl::outlineTheScreen() {
    // The arrows go wherever the screen reaches, and so does the frame, on a screen of any shape.
    const Size screen = frw::res::placement::toDesign(frw::res::placement::screenPixels());
    for (const auto& [area, colour, alpha] : framePieces(screen))
        frame_.emplace_back(colourQuad("EDIT FRAME", area.size,
                                       {.in = layer_.get(),
                                        .at = area.centre(),
                                        .priority = kPriorityLow,
                                        .colour = colour,
                                        .alpha = alpha}));
}

Rect SceneCustomControl::frame() const {
    const Rect top = frame_.front()->rect(), bottom = frame_[1]->rect();
    return {top.origin, {top.size.width, bottom.maxY() - top.minY()}};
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
    frame_.clear();
    exit_.reset();
    reset_.reset();
    if (layer_) layer_->stopAllPaths();
    layer_.reset();
}
