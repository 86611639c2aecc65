/*
 * Shows the front alert of a queue as a shaded, bordered panel with three centred labels. Each
 * refresh compares the queue's closed count with the one the box was built for, and lays out the
 * labels and panel_ again only when the two differ. Drawing then fills the shade, the border and
 * the panel from what build left behind; the labels are child nodes, so draw itself paints no
 * text.
 */
#include "host/desktop/alerts.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "host/services/texts.h"

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;
using engine::Rgba8;
using engine::Size;

constexpr const char* kFont = "iphone/fonts/menu.fnt";

// In design units, of which the surface is kDesignWidth wide.
constexpr float kDesignWidth = 320;
constexpr float kPanelWidth = 272;
constexpr float kPadding = 10;
constexpr float kGap = 8;
constexpr float kBorder = 1;
// Of the font's texels, in design units.
constexpr float kTitleTexel = 1.5f;
constexpr float kTextTexel = 1;

constexpr Rgba8 kShade{0, 0, 0, 150};
constexpr Rgba8 kBorderColour{236, 232, 214, 255};
constexpr Rgba8 kPanelColour{28, 32, 56, 255};
constexpr engine::Rgb8 kTitleColour{255, 206, 84};
constexpr engine::Rgb8 kHintColour{150, 160, 190};

float heightOf(const engine::Node& node) {
    return node.getContentSize().height * node.getScaleY();
}

// The origin moves by `by` and the size grows by twice that, so the centre stays where it was.
Rect grown(const Rect& r, float by) {
    return {r.origin - Point{by, by}, {r.size.width + 2 * by, r.size.height + 2 * by}};
}

}  // namespace

void AlertBox::refresh() {
    if (alerts_.empty()) {
        // An empty shown_ differs from every count, so the next alert to open is built; until then
        // draw paints nothing.
        shown_.reset();
        removeAllChildren();
    } else if (shown_ != alerts_.closed()) {
        // Alerts that queue up behind the front one leave the count alone, so they cause no
        // rebuild.
        build(alerts_.front());
        shown_ = alerts_.closed();
    }
}

void AlertBox::build(const Alert& alert) {
    removeAllChildren();
    const Size surface = engine::director().getWinSize();
    setContentSize(surface);
    const float unit = surface.width / kDesignWidth;
    // The text may take 272 - 2 * 10 = 252 units; on a surface 640 wide a unit is 2, which gives
    // 504.
    const float textWidth = (kPanelWidth - 2 * kPadding) * unit;

    const auto label = [&](const std::string& text, float texel, engine::Rgb8 colour) {
        auto made = engine::make<engine::BitmapLabel>();
        made->setScale(texel * unit * engine::director().getContentScaleFactor());
        made->initWithString(text, kFont, textWidth, engine::TextAlign::Centre);
        made->setColor(colour);
        addChild(*made);
        return made;
    };
    title_ = label(alert.title, kTitleTexel, kTitleColour);
    message_ = label(alert.message, kTextTexel, engine::kWhite);
    hint_ = label(host::services::said(host::services::texts::kCloseHint), kTextTexel, kHintColour);

    // From the top of the panel down, in points with y upwards.
    const float inside =
        heightOf(*title_) + heightOf(*message_) + heightOf(*hint_) + 2 * kGap * unit;
    const float height = inside + 2 * kPadding * unit;
    panel_ = Rect::around(Point{surface.width, surface.height} / 2,
                          {kPanelWidth * unit, std::min(height, surface.height)});
    float top = panel_.maxY() - kPadding * unit;
    for (engine::BitmapLabel* text : {title_.get(), message_.get(), hint_.get()}) {
        // `top` is the label's upper edge, so its middle lies half its height lower.
        text->setPosition({panel_.centre().x, top - heightOf(*text) / 2});
        top -= heightOf(*text) + kGap * unit;
    }
}

void AlertBox::draw(engine::Renderer& renderer, const engine::Transform& toScreen) {
    if (!shown_) return;
    renderer.fill(toScreen, {{}, getContentSize()}, kShade);
    const float unit = getContentSize().width / kDesignWidth;
    // The border is a larger rectangle filled first; the panel then covers all of it but a rim one
    // unit wide.
    renderer.fill(toScreen, grown(panel_, kBorder * unit), kBorderColour);
    renderer.fill(toScreen, panel_, kPanelColour);
}

}  // namespace desktop
