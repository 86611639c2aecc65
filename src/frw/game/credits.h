#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frw/res/font.h"
#include "frw/res/menu_popup.h"
#include "frw/res/sprite.h"

class TiXmlElement;

namespace frw::game {

/// One line or picture of the credits. It owns what it shows.
class creditsItem {
public:
    creditsItem(Ref<res::sprite> picture, float scale) : scale(scale), picture_(picture) {}
    creditsItem(Ref<res::font> line, float scale) : scale(scale), line_(line) {}

    res::element& element() const {
        return picture_ ? static_cast<res::element&>(*picture_) : *line_;
    }
    res::sprite* picture() const { return picture_.get(); }
    res::font* line() const { return line_.get(); }

    /// Where the roll starts it, in design units.
    Point start;
    /// As the file gives it, before the credits' own scale.
    float scale = 1;

private:
    Owned<res::sprite> picture_;
    Owned<res::font> line_;
};

/// A popup that rolls lines of text, pictures and gaps up the screen at a steady speed while it
/// is shown. They are read from an XML file of "text" elements, each with a text's "code", or
/// else a "value" that is a frame's name, a line shown as it stands, or empty for a gap; and
/// optionally a "color" ("red,green,blue") and a "scale". A "properties" element may give the
/// "speed" in design units a second.
class credits : public res::menuPopup {
public:
    static constexpr float kDefaultSpeed = 10;
    static constexpr std::string_view kDefaultFont = "fonts/menu.fnt";

    /// Hidden and still. A missing file gives no items.
    credits(const char* xmlPath, float itemScale, const char* fontPath = nullptr);

    void addText(const char* text, Rgb8 colour, float scale);
    /// Nothing when no sheet has the frame.
    void addSprite(const char* frame, Rgb8 colour, float scale);
    void addSpace() { add(nullptr); }
    void addReturn() { addText("", {0, 0, 0}, 1); }
    /// Below the item before; null is a gap.
    void add(std::unique_ptr<creditsItem> item);

    /// Starts the roll again from the beginning.
    void show(float time, CallAction end = {}, float delay = res::kNoDelay) override;
    /// Stops it.
    void hide(float time, CallAction end = {}, float delay = res::kNoDelay) override;
    void update(float dt) override;
    /// The last item has rolled off the screen. At once without items.
    virtual bool done() const;

    float speed() const { return speed_; }
    const std::vector<std::unique_ptr<creditsItem>>& items() const { return items_; }

private:
    void read(std::string_view xmlPath);
    /// One "text" element.
    void readLine(const TiXmlElement& line);

    bool running_ = false;
    std::vector<std::unique_ptr<creditsItem>> items_;
    float cursor_ = 0;
    float previousHeight_ = 0;
    float itemScale_ = 1;
    float speed_ = kDefaultSpeed;
    std::string fontPath_;
};

}  // namespace frw::game
