#pragma once

#include <string>

#include "engine/render/texture.h"
#include "frw/res/overlay.h"
#include "frw/res/owned.h"
#include "frw/res/scroll.h"
#include "frw/text/format.h"

namespace frw::res {

/// Which point of a label stands at its position, and how its lines are aligned.
enum class FontAlign { Left, Centre, Right };
enum class FontAlignV { Bottom, Centre, Top };

/// Gives a class with a `showText` the two forms of `text`.
class TextSetter {
public:
    /// Shown as it stands, '%' and all.
    void text(std::string_view plain) { showText(plain); }
    /// Through the checked formatter, so the pattern may be a translation.
    template <class First, class... Rest>
    void text(std::string_view pattern, const First& first, const Rest&... rest) {
        showText(frw::text::format(pattern, first, rest...));
    }

protected:
    ~TextSetter() = default;
    virtual void showText(std::string_view plain) = 0;
};

/// What the two kinds of label share that does not depend on their node.
namespace labels {

/// The pixel of a label's design position, before the scroll.
Point toScreen(Point design, bool ratioPositioning, const float* band);
bool isHit(const element& label, Point view);
/// The font of that name in the folder of the device's language ("ro", "pl" or "ru"), if it has
/// one, else `otherwise`; and `path` itself when the file so chosen does not exist.
std::string fontForLanguage(std::string_view path, std::string_view otherwise);

}  // namespace labels

/// A label in the design space. Its name is its text.
template <class LabelNode>
class textoverlay : public overlay<LabelNode>, public TextSetter {
public:
    using element::position;
    void position(Point point) override {
        if (point == this->position() && placed_ && !this->scrolled()) return;
        placed_ = true;
        const float band = bandHeight();
        this->place(point,
                    labels::toScreen(point, ratioPositioning, bandPositioning ? &band : nullptr) +
                        scroll::offsetOf(*this));
    }
    void update(float dt) override { this->animate(dt); }

    /// Takes the position for the top left corner, whatever the anchor. The point is in view
    /// coordinates.
    bool touch(float x, float y) const { return labels::isHit(*this, {x, y}); }

    /// Both choose nearest sampling: the art is pixel art.
    void disableBilinearFilter() {
        if (this->getTexture()) this->getTexture()->setSampling(engine::Sampling::Nearest);
    }
    void enableBilinearFilter() { disableBilinearFilter(); }

    /// Off, the design space is stretched over the screen instead of keeping its shape.
    bool ratioPositioning = true;
    /// Moves down by the band that pads a tall screen.
    bool bandPositioning = false;

protected:
    using overlay<LabelNode>::overlay;

    virtual float bandHeight() const = 0;
    void showText(std::string_view plain) override {
        this->setString(plain);
        this->name_ = this->getString();
    }

private:
    bool placed_ = false;
};

}  // namespace frw::res
