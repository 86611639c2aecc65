/*
 * Creates sprites from sheet frames, image files, character files or ready textures, and turns
 * their design positions into pixels. Factories given a frame, or a file that they load at once,
 * end by parking the sprite off the screen with nearest sampling; an asynchronous load does so
 * when its texture arrives. Placement goes through position, which hands sprites of a character
 * file to positionCharacter, because their offset depends on the frame shown. Each update advances
 * the sprite's own animation, if one is current.
 */
#include "frw/res/sprite.h"

#include <algorithm>
#include <array>

#include "engine/director.h"
#include "engine/render/texture_cache.h"
#include "frw/core/error.h"
#include "frw/dsp/screen.h"
#include "frw/res/manager_batch.h"
#include "frw/res/placement.h"
#include "frw/res/scroll.h"

namespace frw::res {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

sprite::sprite(std::string_view name) : sprite(name, OverlayKind::Sprite) {}

sprite::sprite(std::string_view file, std::string_view name) : sprite(name) {
    // Set before load, whose move to (0, 0) already reads it for an image.
    hotspotMode = false;
    if (!load(file)) logError("frw::res::sprite::sprite(char const*, char const*)", file);
}

Ref<sprite> sprite::create() {
    return make<sprite>("SPRITE");
}

Ref<sprite> sprite::create(std::string_view name, engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    const auto made = make<sprite>(name);
    made->setDisplayFrame(*frame);
    made->park();
    return made;
}

Ref<sprite> sprite::create(std::string_view file) {
    constexpr std::array kExtensions = {".pvr", ".jpg", ".png", ".xml"};
    // The extension may stand anywhere in the name, not just at its end. Without one the name is
    // only a name: nothing is loaded and the sprite is not parked.
    if (std::ranges::none_of(kExtensions, [&](auto each) { return contains(file, each); }))
        return make<sprite>(file);
    const auto made = make<sprite>(file, file);
    // Switched back on before park, so that the sprite is placed by its centre from then on.
    made->hotspotMode = true;
    made->park();
    return made;
}

Ref<sprite> sprite::create(std::string_view file, std::string_view name) {
    const bool isList = contains(file, ".plist");
    const auto made = make<sprite>(isList ? file : name);
    // A list gives a sprite named after the file even when the load fails; with other files a
    // failure gives null.
    if (!made->load(file, name) && !isList) return nullptr;
    made->park();
    return made;
}

Ref<sprite> sprite::create(std::string_view name, Ref<engine::Texture> texture) {
    const auto made = make<sprite>(name);
    made->initWithTexture(std::move(texture));
    made->disableBilinearFilter();
    return made;
}

Ref<sprite> sprite::createAsync(std::string_view file, std::string_view name) {
    const auto made = make<sprite>(name);
    made->loadAsync(file);
    return made;
}

bool sprite::load(std::string_view file, std::string_view character) {
    const bool isCharacter = contains(file, ".xml");
    if (!(isCharacter ? initWithXML(file, character) : initWithFile(file))) return false;
    // Has to be set before the placement below, which chooses its formula by it.
    frameOffsetPositioning_ = isCharacter;
    position(0, 0);
    return true;
}

bool sprite::load(Ref<engine::Texture> texture) {
    if (!initWithTexture(std::move(texture))) return false;
    position(0, 0);
    return true;
}

bool sprite::loadTexture(std::string_view file) {
    // Only keeps the texture for the character's frames, without showing it. A failed load also
    // drops the one held before.
    characterTexture_ = engine::textureCache().addImage(file);
    return static_cast<bool>(characterTexture_);
}

void sprite::loadAsync(std::string_view file) {
    engine::textureCache().addImageAsync(
        file, *this, [this](Ref<engine::Texture> texture) { imageLoaded(std::move(texture)); });
}

void sprite::imageLoaded(Ref<engine::Texture> texture) {
    // Loading and parking both move the sprite, so a position given while the file was still
    // loading is lost.
    if (load(std::move(texture))) park();
}

void sprite::park() {
    position(kOffScreen);
    disableBilinearFilter();
}

void sprite::disableBilinearFilter() {
    if (getTexture()) getTexture()->setSampling(engine::Sampling::Nearest);
}

void sprite::pop() {
    // Keeps the sprite alive to the end of the call, in case the batch or the manager held the
    // last reference.
    const Ref<sprite> self(this);
    if (managerBatch* batch = getBatch()) batch->pop(this);
    overlay::pop();
}

void sprite::update(float dt) {
    const Ref<sprite> self(this);
    animate(dt);
    if (rotationSpeed != 0) rotation(rotationAngle += dt * rotationSpeed);
    // A hidden sprite's animation stands still and goes on from the same frame once it is visible.
    if (current_ && isVisible()) showAnimation(dt);
}

void sprite::position(Point point) {
    const bool byRatio = ratioPositioning || bandPositioning;
    const float band =
        bandPositioning ? float(dsp::screen::getBlackBandSize()) : placement::blackBand().y;
    if (frameOffsetPositioning_) return positionCharacter(point, band);

    Point screen = placement::scaled(point, byRatio);
    // Moves from the corner to the centre by half the scaled size: 40 by 20 pixels at scale 2 add
    // (40, 20). In hotspot mode the point already means the centre, give or take the hotspot.
    if (!hotspotMode)
        screen += Point{getContentSize().width, getContentSize().height} * (0.5f * scale());
    else if (hotspot_ != Point{})
        screen += placement::byRatio(hotspot_);
    place(point,
          screen + placement::bandOffset(byRatio, scrolled(), band) + scroll::offsetOf(*this));
}

void sprite::positionCharacter(Point point, float band) {
    const res::frame* shown = current_ ? current_->getCurrentFrame() : nullptr;
    // Without a frame there is no offset to compute, so the sprite stays where it was.
    if (!shown) return;
    const Size content = getContentSize();
    // Texels of the sheet become engine units: a trim of (12, 8), a hotspot of (4, 2) and a scale
    // factor of 2 give a shift of (4, 3).
    const Point shift =
        (shown->trim - current_->hotspot) / engine::director().getContentScaleFactor();
    place(point, placement::byRatio(point) + Point{content.width / 2, content.height / 2 + band} +
                     shift + scroll::offsetOf(*this));
}

Size sprite::size() const {
    return placement::toDesign(getContentSize());
}

Size sprite::sizeHom() const {
    const Size whole = dsp::screen::getInstance()->getWorksResolution();
    return {size().width / whole.width, size().height / whole.height};
}

bool sprite::touch(float x, float y, bool visibleOnly) const {
    return (isVisible() || !visibleOnly) && rect().containsPoint({x, y});
}

}  // namespace frw::res
