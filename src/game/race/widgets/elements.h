#pragma once

#include <optional>
#include <string_view>

#include "frw/res/font.h"
#include "frw/res/owned.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"

// The game's sprites, labels and quads in one line each:
//
//     title_ = pixelSprite("Title", {.in = this, .at = {160, 120}, .stretched = true});
//
// None of these gives null. What the package lacks is logged, and stays empty.

/// At this scale a texel covers 2 x 2 design units, as all the art does.
inline constexpr float kPixelScale = 4;
inline constexpr const char* kMenuFont = "fonts/menu.fnt";
inline constexpr RgbaF kUntinted{1, 1, 1, 1};
/// For the `loop` of a path or a tween.
inline constexpr bool kLoop = true;
inline constexpr bool kOnce = false;

using Align = frw::res::FontAlign;

/// Where an element stands and how it looks. Name the fields in this order.
struct Look {
    /// The layer to push it into.
    frw::res::manager* in = nullptr;
    Point at = frw::res::kOffScreen;
    /// Quads ignore it.
    float scale = kPixelScale;
    float priority = kPriorityNormal;
    /// A quad that is given none is black.
    std::optional<Rgb8> colour;
    /// The opacity to begin with.
    float alpha = 1;
    bool visible = true;
    /// Ratio positioning off: its place keeps its distance from the edges of any screen.
    bool stretched = false;
    /// It stands in the world of a race, and moves with the camera.
    bool scrolled = false;

    /// For labels. The text wraps at this width as drawn.
    Align align = Align::Centre;
    float width = 320;
};

/// A frame of a sheet, whose name may lack its ".png".
Ref<frw::res::sprite> pixelSprite(std::string_view frame, const Look& look = {});
/// A picture that has a file of its own, placed by its centre.
Ref<frw::res::sprite> pictureSprite(std::string_view file, const Look& look = {});
/// A frame that is drawn by the batch, and moves with the camera.
Ref<frw::res::sprite> worldSprite(frw::res::managerBatch& batch, std::string_view frame,
                                  Look look = {});
/// A text in the game's font, centred on its place vertically.
Ref<frw::res::font> pixelLabel(std::string_view text, const Look& look = {});
/// A rectangle of that many design units, placed by its centre.
Ref<frw::res::quad> colourQuad(std::string_view name, Size size, const Look& look = {});
/// A rectangle that covers the screen, whatever `at` and `stretched` say.
Ref<frw::res::quad> screenQuad(std::string_view name, Look look = {});

/// Gives a sprite or a button that exists already that look.
void dress(frw::res::sprite& sprite, const Look& look);
/// Null, and a log line, when no sheet has the frame.
engine::SpriteFrame* findFrame(std::string_view name);

/// `size()` without the rounding that comes of the screen, so that a race runs alike on all.
Size frameSize(const frw::res::sprite& sprite);
Size screenPixels();
/// Wider than 2:3, like a tablet.
bool isWideScreen();
