/*
 * Builds the game's sprites, labels and quads from a Look, and measures frames and the screen.
 * Each maker creates its element, sets what is peculiar to its kind, such as scale and ratio
 * positioning, and leaves the rest to applyLook. Where a sprite's frame or the menu font is not to
 * be had, a plain element takes its place, so that callers need no null test.
 */
#include "game/race/widgets/elements.h"

#include <fmt/core.h>

#include "frw/core/error.h"
#include "frw/dsp/screen.h"
#include "frw/platform/platform.h"
#include "frw/res/manager.h"
#include "frw/res/manager_batch.h"
#include "frw/res/scroll.h"

using namespace frw::res;

namespace {

// A frame 60 texels wide measures 30 here, and 30 * kPixelScale = 120 units as drawn.
constexpr float kTexelsPerUnit = 2;

// The place is given last, once the element is in its layer and among the scrolled ones. Callers
// set ratioPositioning before this, so it already holds when the place arrives.
void applyLook(element& target, const Look& look) {
    target.priority(static_cast<int>(look.priority));
    // No colour leaves the one the element was made with.
    if (look.colour) target.node().setColor(*look.colour);
    target.alpha(look.alpha);
    target.visible(look.visible);
    if (look.in) target.push(look.in);
    if (look.scrolled) scroll::push(&target);
    target.position(look.at);
}

Ref<quad> dressed(Ref<quad> made, const Look& look) {
    made->centred = true;
    made->ratioPositioning = !look.stretched;
    applyLook(*made, look);
    return made;
}

}  // namespace

Ref<sprite> pixelSprite(std::string_view frame, const Look& look) {
    Ref<sprite> made = sprite::create(frame, findFrame(frame));
    if (!made) made = make<sprite>(frame);
    dress(*made, look);
    return made;
}

Ref<sprite> pictureSprite(std::string_view file, const Look& look) {
    const Ref<sprite> made = sprite::create(file);
    dress(*made, look);
    return made;
}

Ref<sprite> worldSprite(managerBatch& batch, std::string_view frame, Look look) {
    // Set on a copy, so the caller's Look is unchanged.
    look.scrolled = true;
    const Ref<sprite> made = pixelSprite(frame, look);
    batch.push(made.get());
    return made;
}

Ref<font> pixelLabel(std::string_view text, const Look& look) {
    Ref<font> made = font::create(kMenuFont, look.align, look.width);
    if (!made) made = font::create();
    made->ratioPositioning = !look.stretched;
    made->scale(look.scale);
    made->text(text);
    applyLook(*made, look);
    return made;
}

Ref<quad> colourQuad(std::string_view name, Size size, const Look& look) {
    // Black is only the start; applyLook replaces it when the look has a colour.
    return dressed(make<quad>(name, engine::kBlack, Rect{{}, size}), look);
}

Ref<quad> screenQuad(std::string_view name, Look look) {
    // The middle of the 320 x 480 design screen, as the quad is placed by its centre.
    look.at = {160, 240};
    look.stretched = true;
    return dressed(make<quad>(name, engine::kBlack), look);
}

void dress(sprite& target, const Look& look) {
    // Keeps the edges of the enlarged texels sharp.
    target.disableBilinearFilter();
    target.ratioPositioning = !look.stretched;
    target.scale(look.scale);
    applyLook(target, look);
}

engine::SpriteFrame* findFrame(std::string_view name) {
    engine::SpriteFrame* frame = manager::getFrameByName(name);
    // "Title" is looked up as it stands, then as "Title.png"; the log line comes only when both
    // fail.
    if (!frame) frame = manager::getFrameByName(fmt::format("{}.png", name));
    if (!frame)
        frw::logError("engine::SpriteFrame* findFrame(std::string_view)",
                      fmt::format("Cannot find frame {}", name));
    return frame;
}

Size frameSize(const sprite& target) {
    return target.getTextureRect().size / kTexelsPerUnit;
}

Size screenPixels() {
    const auto& screen = *frw::dsp::screen::getInstance();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

bool isWideScreen() {
    return frw::platform::GetScreenType() == 1;
}
