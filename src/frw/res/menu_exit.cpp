/*
 * Lays out a caption and two optional buttons in a popup layer, all transparent and invisible with
 * the buttons disabled, until the inherited show fades them in and, given no callback, enables the
 * buttons.
 */
#include "frw/res/menu_exit.h"

namespace frw::res {
namespace {

constexpr Point kCaptionAt{160, 140};
constexpr Point kYesAt{160, 240};
constexpr Point kNoAt{160, 320};
constexpr float kCaptionWidth = 320;

}  // namespace

menuExit::menuExit(std::string_view caption, std::string_view fontPath, Ref<button> yes,
                   Ref<button> no, Ref<sprite> captionSprite)
    : menuPopup("MENU EXIT"), yes_(std::move(yes)), no_(std::move(no)) {
    // A sprite wins over the text: the label is then not made, and captionLabel() gives null.
    if (captionSprite)
        captionSprite_ = std::move(captionSprite);
    else
        captionLabel_ =
            font::create(fontPath, FontAlign::Centre, kCaptionWidth, FontAlignV::Centre);
    if (captionLabel_) captionLabel_->text(caption);

    for (element* shown :
         {static_cast<element*>(captionLabel_.get()), static_cast<element*>(captionSprite_.get())})
        if (shown) {
            shown->alpha(0);
            shown->visible(false);
            shown->position(kCaptionAt);
            shown->push(this);
        }
    for (auto [key, at] : {std::pair{yes_.get(), kYesAt}, std::pair{no_.get(), kNoAt}})
        if (key) {
            key->disable();
            key->alpha(0);
            key->visible(false);
            key->position(at);
            key->push(this);
        }
    bouncecaption();
}

void menuExit::bouncecaption() {
    // Whichever caption exists gets the path and the null one is skipped, so callers need not know
    // its kind.
    for (element* shown :
         {static_cast<element*>(captionLabel_.get()), static_cast<element*>(captionSprite_.get())})
        if (shown) shown->pathScale({1.0f, 1.1f, 1.0f}, 1, true);
}

}  // namespace frw::res
